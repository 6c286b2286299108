#pragma once
// A set of byte values 0..255 with a member count and rank lookup.
#include <bitset>

namespace vantorel {

using TByteSet = std::bitset<256>;

class TVtSet {
 public:
  TVtSet() = default;
  explicit TVtSet(const TByteSet& aSet) { SetItems(aSet); }

  void Add(int anItem);
  void Empty();
  bool Contains(int value) const { return value >= 0 && value <= 255 && fItems.test(static_cast<size_t>(value)); }
  // -1 when value is not a member; otherwise its 0-based rank among the members in ascending order.
  int IndexOf(int value) const;

  const TByteSet& items() const { return fItems; }
  void SetItems(const TByteSet& items);
  int Count() const { return fCount; }

 private:
  TByteSet fItems;
  int fCount = 0;
};

}  // namespace vantorel
