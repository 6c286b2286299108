/*
 * Keeps each record's fList and fIndexInList current as records are added, removed, swapped or
 * sorted, so a record knows its list and position without a search.
 */
#include "model/RecordList.h"

#include <algorithm>
#include <string>

#include "base/InternalError.h"

namespace vantorel {

TRecordList::~TRecordList() { FreeAll(); }

tSerialNo* TRecordList::Item(int index) const {
  if (index < 0 || index >= Count()) {
    RaiseInternal("List index out of bounds (" + std::to_string(index) + ")");
  }
  return fItems[static_cast<size_t>(index)];
}

void TRecordList::Add(tSerialNo* record) {
  // Count() before the push is the record's final position.
  record->fList = this;
  record->fIndexInList = Count();
  fItems.push_back(record);
}

void TRecordList::Remove(tSerialNo* record) {
  // A record of another list, or of none, is left alone.
  if (record->fList != this) return;
  const auto pos = static_cast<size_t>(record->fIndexInList);
  fItems.erase(fItems.begin() + static_cast<std::ptrdiff_t>(pos));
  record->fList = nullptr;
  record->fIndexInList = -1;
  // Every record after the gap moved down one place, so indexes are rewritten from pos on.
  Renumber(pos);
}

void TRecordList::Exchange(int i, int j) {
  tSerialNo* a = Item(i);
  tSerialNo* b = Item(j);
  std::swap(fItems[static_cast<size_t>(i)], fItems[static_cast<size_t>(j)]);
  a->fIndexInList = j;
  b->fIndexInList = i;
}

void TRecordList::FreeAll() {
  while (!fItems.empty()) delete fItems.back();  // each record takes itself out of the list
}

void TRecordList::InsertionSortList(const Comparer& comparer) {
  for (int i = 0; i + 1 < Count(); ++i) {
    // A pair already in order skips the inner pass. An out-of-order record moves back while
    // comparer answers more than 0, so equal records keep their order.
    if (comparer(fItems[static_cast<size_t>(i)], fItems[static_cast<size_t>(i + 1)]) <= 0) continue;
    for (int j = i; j >= 0; --j) {
      const auto k = static_cast<size_t>(j);
      if (comparer(fItems[k], fItems[k + 1]) <= 0) break;
      std::swap(fItems[k], fItems[k + 1]);
    }
  }
  // Swaps inside the sort leave the cached indexes stale, so all of them are renumbered once at
  // the end.
  Renumber(0);
}

void TRecordList::Renumber(size_t from) {
  for (size_t i = from; i < fItems.size(); ++i) fItems[i]->fIndexInList = static_cast<int>(i);
}

}  // namespace vantorel
