#pragma once
// Where the compaction pass tries its moves: half of them aimed at what the measure counts (a
// section's free period before its last lesson, a teacher's gap, a teacher's lightest day), the rest
// a random lesson to a random period, which is what gets the search out of a state where every aimed
// move fails.
#include <cstdint>

#include "base/SplitMix64.h"

namespace vantorel {

class tHour;
class tSection;
class tTeacher;

// A fixed seed, so that every machine draws the same numbers and gives the same timetable.
class TDraws {
 public:
  int Below(int n) { return static_cast<int>((fMix.Next() >> 33) % static_cast<uint64_t>(n)); }

 private:
  TSplitMix64 fMix{0x5EED0F7A4E5C0DEull};
};

// A lesson and the cell the move would take it to.
struct TProposal {
  tHour* hour = nullptr;
  int day = 0;
  int lesson = 0;
};

// The section's last (or first) lesson of the day goes into an open period without a lesson before
// its last one: a gap, or a period before its first lesson. False when the day has none, and for a
// section without pupils.
bool AimAtSectionDay(const tSection& section, int day, TDraws& draws, TProposal& proposal);
// The teacher's first or last lesson of the day goes into one of the day's gaps. False when it has none.
bool AimAtTeacherGap(const tTeacher& teacher, int day, TDraws& draws, TProposal& proposal);
// A lesson of the teacher's lightest day goes next to his lessons of another day he comes in, so
// that the lightest day may empty. False when he comes in on fewer than two days.
bool AimAtTeacherDay(const tTeacher& teacher, TDraws& draws, TProposal& proposal);
// A random lesson to a random period, of its own day half the time.
TProposal RandomProposal(tHour& hour, TDraws& draws);

}  // namespace vantorel
