#pragma once
// What a workbook may make a reader hold: every row and cell it keeps counts, the empty ones
// between filled ones included, since an empty slot costs memory as a full one does. A small file
// can name row 1,048,576 or column 1024; counting only the filled cells would let it fill the
// machine.
#include <cstddef>

namespace vantorel {

class TSlotBudget {
 public:
  explicit TSlotBudget(size_t most) : fMost(most) {}
  // False once more than the budget has been taken; the reader then refuses the workbook.
  bool Take(size_t slots) {
    fTaken += slots;
    return fTaken <= fMost;
  }
  size_t Most() const { return fMost; }

 private:
  size_t fMost;
  size_t fTaken = 0;
};

// Far beyond a school: 60 sections' lessons take some 15,000 cells.
inline constexpr size_t kMostSheetSlots = 1'000'000;

}  // namespace vantorel
