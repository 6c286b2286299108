#pragma once
// One move of the compaction pass: a set of lessons that change cells together without any two
// meeting in a grid. A lesson of L periods goes from its window of L periods to another one together
// with its Kempe chain: the lessons in the new window of its section and teachers go to the old
// window (at the same place within it), the lessons there of theirs go to the new one, and so on
// until the chain closes; so the two windows exchange a connected set of lessons and every grid
// still holds one lesson a cell. A lesson that does not lie wholly within its window cannot come
// along. A block that slides over its own cells moves alone, into free cells.
#include <span>
#include <vector>

namespace vantorel {

class tHour;

struct TMovedLesson {
  tHour* hour;
  int fromDay;
  int fromLesson;
  int toDay;
  int toLesson;
};

class TCompactionMove {
 public:
  // The longest chain tried; longer ones are given up (they rarely keep every limit).
  static constexpr int kMaxChain = 12;

  TCompactionMove() { fLessons.reserve(kMaxChain); }

  // Builds the move that takes `hour` to (day, lesson); false when there is none: a lesson it would
  // have to take along is locked, reaches out of its window, or makes the chain longer than it may
  // be, or a cell it would go to is closed, busy or otherwise not free. Changes nothing.
  bool Build(tHour& hour, int day, int lesson);
  // Builds the move that sends each one-period lesson of `cycle`, all of one section, to the cell
  // of the next one and the last to the first's: the section's cells stay as they are, the lessons
  // change days and teachers. False when one may not move, or a teacher of one is not free at its
  // new cell (unless a lesson of the cycle leaves it). Changes nothing.
  bool BuildCycle(std::span<tHour* const> cycle);
  // Puts the lessons into their new cells, and back, without testing any rule: Build made sure that
  // no two lessons meet.
  void Apply() const;
  void Undo() const;
  // Whether the search would place every moved lesson in its new cell with all the others where
  // they now are (after Apply), its daily share raised by `shareAllowance` (see CellRules), and a
  // block keeps every maximum over all its periods (BlockKeepsMaxima). Leaves everything as it was.
  bool KeepsRules(int shareAllowance = 0) const;

  const std::vector<TMovedLesson>& Lessons() const { return fLessons; }
  // Whether this move takes a lesson that one of `earlier` (a chain's moves before it) took: a
  // chain moves each lesson once.
  bool MovesAgain(std::span<const TCompactionMove> earlier) const;
  // Whether each of `chain` (applied) keeps the rules with all the others where they put their
  // lessons (KeepsRules of each).
  static bool EveryMoveKeepsRules(std::span<const TCompactionMove> chain);

 private:
  bool Add(tHour& hour, int fromDay, int fromLesson, int toDay, int toLesson);
  // The lessons that the grids of `moved` hold at its new cell must come along the other way.
  bool PullAlong(const TMovedLesson& moved);
  bool Contains(const tHour* hour) const;

  struct TCell {
    int day = 0;
    int lesson = 0;
  };
  std::vector<TMovedLesson> fLessons;
  // The two windows the chain exchanges: where the first lesson was and where it goes, each of
  // its length.
  TCell fFrom;
  TCell fTo;
  int fWindow = 1;
};

// The search lets a block take a teacher's last period of a day, and tests the subject's
// per-period maximum and rooms at its first period only; the passes that move placed lessons pass
// no maximum at all. `hour` is unplaced.
bool BlockKeepsMaxima(const tHour& hour, int day, int lesson);

// Whether the compaction pass may move the lesson at all: placed, not locked, of one section.
bool CompactionMayMove(const tHour& hour);

}  // namespace vantorel
