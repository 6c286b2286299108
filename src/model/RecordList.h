#pragma once
// An ordered list of records. Position in the list is part of the data; the list keeps every
// record's cached position current so that ndx is a constant-time read.
#include <functional>
#include <vector>

#include "model/SerialNo.h"

namespace vantorel {

class TRecordList {
 public:
  TRecordList() = default;
  TRecordList(const TRecordList&) = delete;
  TRecordList& operator=(const TRecordList&) = delete;
  ~TRecordList();

  int Count() const { return static_cast<int>(fItems.size()); }
  bool Empty() const { return fItems.empty(); }
  // Range-checked access; an index outside the list raises an internal error.
  tSerialNo* Item(int index) const;

  void Add(tSerialNo* record);
  // Takes the record out of the list without destroying it.
  void Remove(tSerialNo* record);
  void Exchange(int i, int j);
  // Destroys every record, last first.
  void FreeAll();

  // Stable insertion sort; comparer answers a negative number when the first record goes first.
  using Comparer = std::function<int(const tSerialNo*, const tSerialNo*)>;
  void InsertionSortList(const Comparer& comparer);

 private:
  void Renumber(size_t from);

  std::vector<tSerialNo*> fItems;
};

// The typed view of a record list used by the data set.
template <class T>
class TList : public TRecordList {
 public:
  T* operator[](int index) const { return static_cast<T*>(Item(index)); }
  T* First() const { return operator[](0); }
  T* Last() const { return operator[](Count() - 1); }

  template <class Compare>
  void Sort(Compare compare) {
    InsertionSortList([&compare](const tSerialNo* a, const tSerialNo* b) {
      return compare(static_cast<const T*>(a), static_cast<const T*>(b));
    });
  }

  class iterator {
   public:
    iterator(const TList* list, int index) : fList(list), fIndex(index) {}
    T* operator*() const { return (*fList)[fIndex]; }
    iterator& operator++() {
      ++fIndex;
      return *this;
    }
    bool operator!=(const iterator& other) const { return fIndex != other.fIndex; }

   private:
    const TList* fList;
    int fIndex;
  };
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, Count()); }
};

}  // namespace vantorel
