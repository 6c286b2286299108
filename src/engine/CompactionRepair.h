#pragma once
// The compaction pass's last step: for each section day that still has a late start or a gap, a
// short ejection chain is searched, and taken when the pass's whole measure falls and every moved
// lesson keeps every rule the search keeps. A lesson of the section goes into the free period (the
// one before its first lesson, or a gap); where a teacher of that lesson teaches another section
// there, that lesson is first moved out to any cell of the week. The random walk of the pass seldom
// finds such a pair: its first move alone makes the measure worse and is refused. Deterministic, and
// its work is bounded by the number of movable lessons.
#include <cstdint>

namespace vantorel {

struct TCompactionRepair {
  int64_t tries = 0;  // chains built and measured
  int filled = 0;     // chains taken
};

// `movableLessons` sets the bound of work. The timetable must be placed as the pass leaves it.
TCompactionRepair RepairSectionDays(int64_t movableLessons);

}  // namespace vantorel
