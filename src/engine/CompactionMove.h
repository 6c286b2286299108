#pragma once
// One move of the compaction pass: a set of lessons that change cells together without any two
// meeting in a grid. A one-period lesson goes from its period t1 to another period t2 together with
// its Kempe chain: the lessons at t2 of its section and teachers go to t1, the lessons at t1 of
// theirs go to t2, and so on until the chain closes; so the two periods exchange a connected set of
// lessons and every grid still holds one lesson a cell. A block moves alone, into free cells.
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
  // have to take along is locked, a block or longer than the chain may be, or a cell it would go
  // to is closed, busy or otherwise not free. Changes nothing.
  bool Build(tHour& hour, int day, int lesson);
  // Puts the lessons into their new cells, and back, without testing any rule: Build made sure that
  // no two lessons meet.
  void Apply() const;
  void Undo() const;
  // Whether the search would place every moved lesson in its new cell with all the others where
  // they now are (after Apply), its daily share raised by `shareAllowance` (see CellRules). Leaves
  // everything as it was.
  bool KeepsRules(int shareAllowance = 0) const;

  const std::vector<TMovedLesson>& Lessons() const { return fLessons; }

 private:
  bool Add(tHour& hour, int fromDay, int fromLesson, int toDay, int toLesson);
  // The lessons that the grids of `moved` hold at its new cell must come along the other way.
  bool PullAlong(const TMovedLesson& moved);
  bool Contains(const tHour* hour) const;

  std::vector<TMovedLesson> fLessons;
};

// Whether the compaction pass may move the lesson at all: placed, not locked, of one section.
bool CompactionMayMove(const tHour& hour);

}  // namespace vantorel
