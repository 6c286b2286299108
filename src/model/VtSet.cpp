/*
 * Keeps fCount in step with the bitset: Add counts only new members in 0..255, and SetItems
 * recounts the whole set.
 */
#include "model/VtSet.h"

namespace vantorel {

void TVtSet::Add(int anItem) {
  if (anItem < 0 || anItem > 255 || Contains(anItem)) return;
  fItems.set(static_cast<size_t>(anItem));
  ++fCount;
}

void TVtSet::Empty() {
  fItems.reset();
  fCount = 0;
}

void TVtSet::SetItems(const TByteSet& items) {
  fItems = items;
  fCount = static_cast<int>(fItems.count());
}

int TVtSet::IndexOf(int value) const {
  if (!Contains(value)) return -1;
  int rank = 0;
  // In {3, 7, 9}, IndexOf(9) is 2.
  for (int v = 0; v < value; ++v) {
    if (fItems.test(static_cast<size_t>(v))) ++rank;
  }
  return rank;
}

}  // namespace vantorel
