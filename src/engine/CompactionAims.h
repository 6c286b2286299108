#pragma once
// Where the compaction pass tries its moves: most of them aimed at what the measure counts (a
// section's free period before its last lesson, a teacher's gap, a teacher's lightest day, the lone
// day of a teacher who comes in on more days than his bound), the rest a random lesson to a random
// period, which is what gets the search out of a state where every aimed move fails.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/SplitMix64.h"

namespace vantorel {

class tHour;
class tSection;
class tTeacher;
class tTimeTable;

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
  // When set, a one-period lesson of the same section that takes the cell `hour` leaves, while the
  // lesson at (day, lesson) takes the cell of `via`: a cycle of three in the section's grid.
  tHour* via = nullptr;
};

// The teachers who come in on more days than the rules the pass keeps allow
// (engine/TeacherDaysBound.h), each as often as he has days above his bound when the pass starts.
class TDayTargets {
 public:
  TDayTargets();
  bool Empty() const { return fTeachers.empty(); }
  const tTeacher& Draw(TDraws& draws) const {
    return *fTeachers[static_cast<size_t>(draws.Below(static_cast<int>(fTeachers.size())))];
  }

 private:
  std::vector<const tTeacher*> fTeachers;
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
// A lesson of the teacher's lightest day goes to another day he comes in on where its assignment
// has no lesson yet (the daily share allows no second one), into a period he is free at. Where the
// section has a lesson there, a third lesson of the section whose teachers are free at the first
// lesson's period may close the cycle, so that no teacher gains a day. False when he comes in on
// fewer than two days or no day takes the lesson.
bool AimAtLoneDay(const tTeacher& teacher, TDraws& draws, TProposal& proposal);
// Lessons of the grid's day (a block counts its periods).
int LessonsOnDay(const tTimeTable& grid, int day, int dayLen);
// Whether every teacher of the lesson teaches on the day already: a lesson sent there brings none
// of them in on a day more.
bool TeachersComeOn(const tHour& hour, int day);
// Per section, by its position, the lessons the compaction may move.
std::vector<std::vector<tHour*>> MovableLessonsBySection();
// A random lesson to a random period, of its own day half the time.
TProposal RandomProposal(tHour& hour, TDraws& draws);

}  // namespace vantorel
