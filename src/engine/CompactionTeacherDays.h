#pragma once
// The compaction pass's step for teacher days, after the late starts and gaps are repaired: for each
// teacher who comes in on more days than the rules the pass keeps allow (engine/TeacherDaysBound.h),
// his days of a few lessons are tried, lightest first, and every lesson of the day is sent to another
// day he comes in on, each by a short chain in its section's grid: the lesson takes a cell of that
// day and what the section held there takes the cell it left (a Kempe move), or goes one step
// further to a third lesson's cell while the third takes the cell left (a cycle of three), or a
// lesson of the section from the end of one of its days fills the cell left. The day is taken only
// when all its lessons leave, no teacher comes in on a day more, the sections' late starts and gaps
// and the same-day repeats do not rise, the pass's whole measure does not (the teacher gaps it costs
// are worth no more than the days saved), and every moved lesson keeps every rule the search keeps
// (the daily share as the search keeps it). The walk reaches this seldom: a day is saved only when
// its last lesson leaves, and every move before that costs. Deterministic; its work is bounded by
// the number of movable lessons.
#include <cstdint>

namespace vantorel {

struct TTeacherDaysStep {
  int64_t tries = 0;  // moves built
  int emptied = 0;    // teacher days emptied
};

// `movableLessons` sets the bound of work. The timetable must be placed as the pass leaves it.
TTeacherDaysStep EmptyTeacherDays(int64_t movableLessons);

}  // namespace vantorel
