#pragma once
// A day of a teacher's or a section's week as the published pages and calendars show it: the
// periods in runs, a block of several periods of one session being one run, and the bell times
// of each run from the owner's bell schedule (or the lesson's own, where its assignment has one).
#include <optional>
#include <vector>

#include "reports/ScheduleGrids.h"

namespace vantorel {

class TTiming;
class tHour;
class tSection;
class tTeacher;

// The bell schedule that times the owner's week: its own, else the school's first.
TTiming* WeekTiming(const tSection& section);
TTiming* WeekTiming(const tTeacher& teacher);
// The bell schedule that times one lesson wherever it is shown (a room holds lessons of several
// grades): its assignment's own, else its first section's week, else the school's first.
TTiming* LessonTiming(const tHour& hour);

struct TClockSpan {
  int start = 0;  // minutes since midnight
  int end = 0;
};

struct TCellRun {
  int firstPeriod = 1;
  int lastPeriod = 1;
  const TScheduleCell* cell = nullptr;  // the first period's cell
  bool Booked() const { return cell->session != nullptr || cell->duty != nullptr; }
};

// The runs of `day` (1-based row of the grid): consecutive periods of one session merge unless a
// break of `timing` lies between them.
std::vector<TCellRun> DayRuns(const TScheduleGrid& grid, int day, TTiming* timing);

// Start of the first and end of the last period of the run; nothing when the schedule has fewer
// periods. A session whose assignment has its own schedule is timed by that one.
std::optional<TClockSpan> RunTime(const TCellRun& run, TTiming* ownerTiming);
std::optional<TClockSpan> PeriodSpan(TTiming& timing, int firstPeriod, int lastPeriod);

}  // namespace vantorel
