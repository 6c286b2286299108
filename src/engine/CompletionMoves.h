#pragma once
// What the completion pass's searches share: placing and taking out lessons with a journal that can
// put everything back, the one cell test they all keep, and the lessons that stand in a lesson's way
// at a cell. Cell tests are counted: the count, not the time, bounds the pass, so the same school
// gives the same timetable on every machine.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantorel {

class tHour;

struct TCompletionStep {
  tHour* hour;
  int day;
  int lesson;
  bool placed;  // placed at (day, lesson) by the step, else taken from there
};

class TCompletionMoves {
 public:
  // `shareAllowance` raises the element's adaptive daily share (CellRules).
  explicit TCompletionMoves(int shareAllowance) : fAllowance(shareAllowance) {}

  // Whether the search would put the unplaced `hour` into the cell, and a block also keeps every
  // maximum over all its periods (the search's own rule lets a block pass some; this pass never
  // does). Counts one test.
  bool Test(const tHour& hour, int day, int lesson);
  // The lessons that stand in the cells `hour` would take at (day, lesson), in its section's and
  // teachers' grids; false when a cell is closed or busy, or a lesson there may not be moved, is one
  // of `kept`, or there are more than `maxDisplaced`.
  static bool Displaced(const tHour& hour, int day, int lesson, const std::vector<tHour*>& kept, size_t maxDisplaced,
                        std::vector<tHour*>& out);

  // Whether the pass may take the placed lesson out of the way: what the compaction may move, and a
  // lesson of several sections, which the pass places again in all of them.
  static bool MayMove(const tHour& hour);

  void Place(tHour& hour, int day, int lesson);
  void Unplace(tHour& hour);
  // Undoes every step after `mark` (a size of the journal), last first.
  void RollBack(size_t mark);
  // Forgets the journal: what it holds is kept.
  void Keep() { fJournal.clear(); }
  const std::vector<TCompletionStep>& Journal() const { return fJournal; }

  int Allowance() const { return fAllowance; }
  int64_t Tests() const { return fTests; }
  void AddTests(int64_t tests) { fTests += tests; }

 private:
  int fAllowance;
  int64_t fTests = 0;
  std::vector<TCompletionStep> fJournal;
};

}  // namespace vantorel
