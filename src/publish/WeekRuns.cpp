/*
 * Picks the bell schedule for a whole week or for a single lesson, and turns one grid row into
 * runs with clock times. Each choice falls back finally to School().GetTiming(0). DayRuns groups
 * the periods, and RunTime then times each run, preferring a lesson's own schedule over the
 * owner's.
 */
#include "publish/WeekRuns.h"

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel {

TTiming* WeekTiming(const tSection& section) {
  return section.Timing() != nullptr ? section.Timing() : School().GetTiming(0);
}

TTiming* WeekTiming(const tTeacher& teacher) {
  return teacher.Timing() != nullptr ? teacher.Timing() : School().GetTiming(0);
}

TTiming* LessonTiming(const tHour& hour) {
  const tElement* element = hour.Element();
  if (element != nullptr && element->GetTiming() != nullptr) return element->GetTiming();
  // A lesson with no schedule of its own is timed like the week of its first section.
  if (element != nullptr && !element->UpSections().empty()) return WeekTiming(*element->UpSections().front());
  return School().GetTiming(0);
}

std::vector<TCellRun> DayRuns(const TScheduleGrid& grid, int day, TTiming* timing) {
  std::vector<TCellRun> runs;
  for (int p = 1; p < grid.columns; ++p) {
    const TScheduleCell& cell = grid.At(day, p);
    const bool breakBefore = timing != nullptr && timing->IsBreakBeforePeriod(p);
    // Only a session cell can extend a run, so each free or duty cell is a run of its own. Periods
    // 2 and 3 of one session, with no break before 3, make the run {2, 3}.
    if (!runs.empty() && cell.session != nullptr && runs.back().cell->session == cell.session && !breakBefore) {
      runs.back().lastPeriod = p;
      continue;
    }
    runs.push_back({p, p, &cell});
  }
  return runs;
}

std::optional<TClockSpan> PeriodSpan(TTiming& timing, int firstPeriod, int lastPeriod) {
  // Refuses runs outside the schedule's periods, for example period 8 on a 7-period day.
  if (firstPeriod < 1 || lastPeriod > timing.PeriodCount()) return std::nullopt;
  const int first = timing.IndexOfInterval(timing.GetPeriod(firstPeriod));
  const int last = timing.IndexOfInterval(timing.GetPeriod(lastPeriod));
  // The end is the last period's interval start plus its length, so a break inside a run counts in
  // its span.
  return TClockSpan{timing.IntervalStart(first), timing.IntervalStart(last) + timing.GetInterval(last)->Length()};
}

std::optional<TClockSpan> RunTime(const TCellRun& run, TTiming* ownerTiming) {
  TTiming* timing = ownerTiming;
  if (run.cell->session != nullptr && run.cell->session->Element() != nullptr &&
      run.cell->session->Element()->GetTiming() != nullptr)
    timing = run.cell->session->Element()->GetTiming();
  if (timing == nullptr) return std::nullopt;
  return PeriodSpan(*timing, run.firstPeriod, run.lastPeriod);
}

}  // namespace vantorel
