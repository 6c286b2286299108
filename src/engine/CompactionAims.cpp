#include "engine/CompactionAims.h"

#include <algorithm>
#include <array>

#include "engine/CompactionMove.h"
#include "engine/Quality.h"
#include "engine/TeacherDaysBound.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// A short list of periods (or days), at most one day's.
struct TPeriods {
  std::array<int, kMaxPeriods + 2> at{};
  int count = 0;
  void Add(int p) { at[static_cast<size_t>(count++)] = p; }
  int Draw(TDraws& draws) const { return at[static_cast<size_t>(draws.Below(count))]; }
};

// The lesson at one of the two ends of the day's lessons, and a period from `holes` for it.
bool AimFromEnds(const tTimeTable& grid, int day, const TLessonSpan& span, const TPeriods& holes, TDraws& draws,
                 TProposal& proposal) {
  if (holes.count == 0) return false;
  proposal.hour = grid.GetSessionTbl(day, draws.Below(2) == 0 ? span.first : span.last);
  proposal.day = day;
  proposal.lesson = holes.Draw(draws);
  return true;
}

bool HasLessonOf(const tTimeTable& section, int day, const tElement& element, int dayLen) {
  for (int p = 1; p <= dayLen; ++p) {
    const tHour* held = section.GetSessionTbl(day, p);
    if (held != nullptr && held->Element() == &element) return true;
  }
  return false;
}

// Whether every teacher of the lesson is free at the cell, or holds `leaving` there.
bool TeachersFreeAt(const tHour& hour, int day, int period, const tHour* leaving) {
  const tElement& element = *hour.Element();
  for (int t = 0; t < element.UpTeacherCount(); ++t) {
    const tTeacher& teacher = *element.GetUpTeacher(t);
    const tHour* held = teacher.GetSessionTbl(day, period);
    if (held == nullptr ? teacher.GetStateTbl(day, period) != tStateValue::spc : held != leaving) return false;
  }
  return true;
}

// A lesson of the section for the cycle hour → (day, lesson), held → hour's cell: one-period and
// movable, its teachers free at hour's cell and `held`'s teachers free at its own; of those, one
// whose teachers come in on both days the cycle gives them, when there is one.
tHour* CycleThird(const tHour& hour, const tHour& held, TDraws& draws) {
  const tSection& section = *hour.Section();
  const int dayCount = SchoolData().DayCount();
  const int dayLen = section.DayLen();
  std::array<tHour*, kMaxDays * kMaxPeriods> found{};
  int count = 0;
  int best = 0;  // the best count of days kept
  for (int d = 1; d <= dayCount; ++d) {
    for (int p = 1; p <= dayLen; ++p) {
      tHour* third = section.GetSessionTbl(d, p);
      if (third == nullptr || third == &hour || third == &held || third->SessionLen() != 1 || third->locked() ||
          !TeachersFreeAt(*third, hour.Day(), hour.Lesson(), &hour) || !TeachersFreeAt(held, d, p, third)) {
        continue;
      }
      const int kept = (TeachersComeOn(*third, hour.Day()) ? 1 : 0) + (TeachersComeOn(held, d) ? 1 : 0);
      if (kept < best) continue;
      if (kept > best) count = 0;
      best = kept;
      found[static_cast<size_t>(count++)] = third;
    }
  }
  return count == 0 ? nullptr : found[static_cast<size_t>(draws.Below(count))];
}

}  // namespace

int LessonsOnDay(const tTimeTable& grid, int day, int dayLen) {
  int lessons = 0;
  for (int p = 1; p <= dayLen; ++p) lessons += grid.GetSessionTbl(day, p) != nullptr ? 1 : 0;
  return lessons;
}

std::vector<std::vector<tHour*>> MovableLessonsBySection() {
  std::vector<std::vector<tHour*>> lessons(static_cast<size_t>(SchoolData().Sections().Count()));
  for (tHour* hour : SchoolData().Hours()) {
    if (CompactionMayMove(*hour)) lessons[static_cast<size_t>(hour->Section()->ndx())].push_back(hour);
  }
  return lessons;
}

bool TeachersComeOn(const tHour& hour, int day) {
  const tElement& element = *hour.Element();
  for (int t = 0; t < element.UpTeacherCount(); ++t) {
    if (!HasLessonOnDay(*element.GetUpTeacher(t), day)) return false;
  }
  return true;
}

TDayTargets::TDayTargets() {
  const std::vector<int> least = LeastDaysUnderKeptRules();
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    const int days = DaysWithLessons(*teacher);
    for (int k = least[static_cast<size_t>(teacher->ndx())]; k < days; ++k) fTeachers.push_back(teacher);
  }
}

bool AimAtSectionDay(const tSection& section, int day, TDraws& draws, TProposal& proposal) {
  // Nobody waits in the free periods of a section without pupils: nothing there to close.
  if (section.WithoutPupils()) return false;
  const TLessonSpan span = LessonSpanOnDay(section, day, section.DayLen());
  TPeriods holes;
  for (int p = 1; p < span.last; ++p) {
    if (section.GetSessionTbl(day, p) == nullptr && section.GetStateTbl(day, p) != tStateValue::SectionClosed) {
      holes.Add(p);
    }
  }
  if (holes.count == 0) return false;
  // Where the day's own lessons cannot close its holes (its end is closed, or full), the last lesson
  // of another of the section's days can: that day's free period then goes to its end.
  if (draws.Below(3) == 0) {
    TPeriods others;
    for (int d = 1; d <= SchoolData().DayCount(); ++d) {
      if (d != day && HasLessonOnDay(section, d)) others.Add(d);
    }
    if (others.count == 0) return false;
    const int from = others.Draw(draws);
    proposal.hour = section.GetSessionTbl(from, LessonSpanOnDay(section, from, section.DayLen()).last);
    proposal.day = day;
    proposal.lesson = holes.Draw(draws);
    return true;
  }
  return AimFromEnds(section, day, span, holes, draws, proposal);
}

bool AimAtTeacherGap(const tTeacher& teacher, int day, TDraws& draws, TProposal& proposal) {
  const TLessonSpan span = LessonSpanOnDay(teacher, day, SchoolData().DayLen());
  TPeriods holes;
  for (int p = span.first + 1; p < span.last; ++p) {
    if (teacher.GetSessionTbl(day, p) == nullptr) holes.Add(p);
  }
  return AimFromEnds(teacher, day, span, holes, draws, proposal);
}

bool AimAtTeacherDay(const tTeacher& teacher, TDraws& draws, TProposal& proposal) {
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  std::array<int, kMaxDays + 1> lessons{};
  int lightest = 0;
  int daysIn = 0;
  for (int d = 1; d <= dayCount; ++d) {
    const int n = lessons[static_cast<size_t>(d)] = LessonsOnDay(teacher, d, dayLen);
    if (n == 0) continue;
    ++daysIn;
    if (lightest == 0 || n < lessons[static_cast<size_t>(lightest)]) lightest = d;
  }
  if (daysIn < 2) return false;
  TPeriods others;  // the other days he comes in
  for (int d = 1; d <= dayCount; ++d) {
    if (d != lightest && lessons[static_cast<size_t>(d)] > 0) others.Add(d);
  }
  // Of the lightest day's lessons, one at random.
  int pick = draws.Below(lessons[static_cast<size_t>(lightest)]);
  for (int p = 1; p <= dayLen && proposal.hour == nullptr; ++p) {
    if (teacher.GetSessionTbl(lightest, p) != nullptr && pick-- == 0) proposal.hour = teacher.GetSessionTbl(lightest, p);
  }
  const int target = others.Draw(draws);
  // Next to the day's lessons, or into one of its gaps: where the move adds no gap of its own.
  const int len = proposal.hour->SessionLen();
  const TLessonSpan span = LessonSpanOnDay(teacher, target, dayLen);
  TPeriods cells;
  if (span.first - len >= 1) cells.Add(span.first - len);
  if (span.last + len <= dayLen) cells.Add(span.last + 1);
  for (int p = span.first + 1; p < span.last; ++p) {
    if (teacher.GetSessionTbl(target, p) == nullptr) cells.Add(p);
  }
  if (cells.count == 0) return false;
  proposal.day = target;
  proposal.lesson = cells.Draw(draws);
  return true;
}

bool AimAtLoneDay(const tTeacher& teacher, TDraws& draws, TProposal& proposal) {
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  std::array<int, kMaxDays + 1> lessons{};
  int lightest = 0;
  for (int d = 1; d <= dayCount; ++d) {
    const int n = lessons[static_cast<size_t>(d)] = LessonsOnDay(teacher, d, dayLen);
    if (n > 0 && (lightest == 0 || n < lessons[static_cast<size_t>(lightest)])) lightest = d;
  }
  if (lightest == 0) return false;
  tHour* hour = nullptr;
  for (int pick = draws.Below(lessons[static_cast<size_t>(lightest)]), p = 1; p <= dayLen && hour == nullptr; ++p) {
    if (teacher.GetSessionTbl(lightest, p) != nullptr && pick-- == 0) hour = teacher.GetSessionTbl(lightest, p);
  }
  const tSection* section = hour->Section();
  if (section == nullptr || hour->Element() == nullptr) return false;
  TPeriods days;  // the other days he comes in on that the assignment does not use
  for (int d = 1; d <= dayCount; ++d) {
    if (d != lightest && lessons[static_cast<size_t>(d)] > 0 && !HasLessonOf(*section, d, *hour->Element(), dayLen)) {
      days.Add(d);
    }
  }
  if (days.count == 0) return false;
  const int target = days.Draw(draws);
  // Next to the day's lessons or into one of its gaps, where he is free.
  const int len = hour->SessionLen();
  const TLessonSpan span = LessonSpanOnDay(teacher, target, dayLen);
  TPeriods cells;
  for (int p = std::max(1, span.first - len); p <= std::min(dayLen - len + 1, span.last + 1); ++p) {
    bool free = true;
    for (int q = p; q < p + len && free; ++q) {
      free = teacher.GetSessionTbl(target, q) == nullptr && teacher.GetStateTbl(target, q) == tStateValue::spc;
    }
    if (free) cells.Add(p);
  }
  if (cells.count == 0) return false;
  proposal.hour = hour;
  proposal.day = target;
  proposal.lesson = cells.Draw(draws);
  const tHour* held = section->GetSessionTbl(target, proposal.lesson);
  if (len == 1 && held != nullptr && held->SessionLen() == 1 && !TeachersComeOn(*held, hour->Day())) {
    proposal.via = CycleThird(*hour, *held, draws);
  }
  return true;
}

TProposal RandomProposal(tHour& hour, TDraws& draws) {
  const int dayLen = SchoolData().DayLen();
  TProposal proposal;
  proposal.hour = &hour;
  proposal.day = draws.Below(2) == 0 ? hour.Day() : 1 + draws.Below(SchoolData().DayCount());
  proposal.lesson = 1 + draws.Below(std::max(1, dayLen - hour.SessionLen() + 1));
  return proposal;
}

}  // namespace vantorel
