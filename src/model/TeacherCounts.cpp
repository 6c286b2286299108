// Counts and texts of a teacher's week.
#include <algorithm>
#include <limits>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/ElementsIndex.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/Timing.h"

namespace vantorel {

namespace {

// The cell codes of the days a teacher can work at: free or booked.
constexpr tStateValueSet kWorkableStates = AvailableStates;
// A day counts as available unless every cell is blocked or locked.
constexpr tStateValueSet kUnavailableStates{
    tStateValue::SectionClosed,     tStateValue::TeacherBusy,       tStateValue::Lock,
    tStateValue::meeting,           tStateValue::noTeacherAtPeriod, tStateValue::noTeacherOnDay,
    tStateValue::noSubjectAtPeriod, tStateValue::noSection,         tStateValue::svSessionBroken,
    tStateValue::AllLocked};

// Calls visit(session) for every session of every element the teacher teaches.
template <class Visit>
void ForEachSessionOf(const tTeacher* teacher, Visit visit, const TElementsIndex* elements = nullptr) {
  // With an index, only the assignments it lists for the teacher are visited. Otherwise the whole
  // element list is scanned and each element is tested with IsTeacher.
  if (elements != nullptr) {
    for (const tElement* element : elements->Of(teacher))
      for (const tHour* hour : element->MyHours()) visit(*hour);
    return;
  }
  for (const tElement* element : SchoolData().Elements())
    if (element->IsTeacher(teacher))
      for (const tHour* hour : element->MyHours()) visit(*hour);
}

}  // namespace

int tTeacher::CurrDailyHours(int theDay) const {
  int periods = 0;
  // Walks the day one session at a time: a booked cell adds the session's length and jumps past
  // the session, so a two-period session is counted once. For example, a session at periods 3–4
  // and a single one at 6 give 2 + 1 = 3. The jump is at least 1, so a zero length cannot stall
  // the loop.
  for (int p = 1; p <= std::min(DayLen(), kMaxPeriods);) {
    const tHour* hour = GetSessionTbl(theDay, p);
    if (hour == nullptr) {
      ++p;
      continue;
    }
    periods += hour->SessionLen();
    p += std::max(hour->SessionLen(), 1);
  }
  return periods;
}

// Counts the school's days whose cell at this period holds a session; bookings at period 2 on days
// 1 and 4 give 2.
int tTeacher::CurCounter(int period) const {
  const int usedDays = UsedDays();
  int days = 0;
  for (int d = 1; d <= usedDays; ++d)
    if (GetSessionTbl(d, period) != nullptr) ++days;
  return days;
}

// Answers the smallest room left over the periods the session would cover, where room is the
// period's limit minus the days already booked there. For example, lesson 3 of length 2 with
// limits 5 and 5 and counters 4 and 2 gives min(1, 3) = 1. A non-positive length, or a lesson
// beyond kMaxPeriods, leaves INT_MAX.
int tTeacher::LessonOk(int theLesson, int theSessionLen) const {
  int room = std::numeric_limits<int>::max();
  if (theSessionLen <= 0) return room;
  for (int p = theLesson; p < theLesson + theSessionLen && p <= kMaxPeriods; ++p)
    room = std::min(room, MaxAtPeriod(p) - CurCounter(p));
  return room;
}

// Counts periods, not sessions: a placed two-period session adds 2.
int tTeacher::DoneHours() const {
  int periods = 0;
  ForEachSessionOf(this, [&](const tHour& hour) {
    if (hour.done()) periods += hour.SessionLen();
  });
  return periods;
}

// Unlike DoneHours this counts sessions: each unplaced session adds 1, whatever its length.
int tTeacher::RemainHours() const {
  int sessions = 0;
  ForEachSessionOf(this, [&](const tHour& hour) {
    if (!hour.done()) ++sessions;
  });
  return sessions;
}

// Only sessions that are both placed and locked count, by their lengths; passing an index avoids
// the full scan of elements.
int tTeacher::LockedPeriodCount(const TElementsIndex* elements) const {
  int periods = 0;
  ForEachSessionOf(
      this,
      [&](const tHour& hour) {
        if (hour.done() && hour.locked()) periods += hour.SessionLen();
      },
      elements);
  return periods;
}

// Steps outward from the cell while the neighbours hold any session, not only the same one, and
// answers the length of that run. For example, bookings at 2, 3 and 4, asked at 3, give first 2,
// last 4 and a size of 3. An empty cell gives 0.
int tTeacher::BlockSize(int aDay, int theLesson) const {
  if (GetSessionTbl(aDay, theLesson) == nullptr) return 0;
  const int usedPeriods = UsedPeriods();
  int first = theLesson, last = theLesson;
  while (first > 1 && GetSessionTbl(aDay, first - 1) != nullptr) --first;
  while (last < usedPeriods && GetSessionTbl(aDay, last + 1) != nullptr) ++last;
  return last - first + 1;
}

// Bit d is set when any period of day d shows a state outside kUnavailableStates; days are
// numbered from 1, so bit 0 stays clear. If only days 2 and 3 are open, the result is 0b1100 = 12.
uint32_t tTeacher::GetAvailDays() const {
  const int usedDays = UsedDays();
  const int usedPeriods = UsedPeriods();
  uint32_t days = 0;
  for (int d = 1; d <= usedDays; ++d)
    for (int p = 1; p <= usedPeriods; ++p)
      if (!kUnavailableStates.Contains(GetState(d, p))) {
        days |= 1u << d;
        break;
      }
  return days;
}

// Recomputed in full on each call, so the per-period counts reflect the states only as they were
// at that call.
void tTeacher::CountNumOfWorkDaysAt() {
  const int usedDays = UsedDays();
  const int usedPeriods = UsedPeriods();
  for (int p = 1; p <= usedPeriods; ++p) {
    int days = 0;
    for (int d = 1; d <= usedDays; ++d)
      if (kWorkableStates.Contains(GetState(d, p))) ++days;
    fNumOfWorkDaysAt[p] = days;
  }
}

// -1 means not yet computed; once set, the value stays until fSpaceCount is set back to -1. It is
// the workable cells minus the load, for example 30 - 24 = 6.
int tTeacher::SpaceCount() const {
  if (fSpaceCount == -1) fSpaceCount = NumOf(kWorkableStates) - fTotalHours;
  return fSpaceCount;
}

// Bounded by both the school's day count and the size of fMaxOnDay, so a shorter array is never
// read past its end.
int tTeacher::TotalMaxOnDay() const {
  int total = 0;
  for (int d = 1; d <= SchoolData().DayCount() && d < static_cast<int>(fMaxOnDay.size()); ++d) total += fMaxOnDay[d];
  return total;
}

int tTeacher::TotalMaxAtPeriod() const {
  const int usedPeriods = UsedPeriods();
  int total = 0;
  for (int p = 1; p <= usedPeriods; ++p) total += MaxAtPeriod(p);
  return total;
}

// Distinct bell schedules of the teacher's sections, compared by pointer; assignments without a
// section are skipped.
int tTeacher::TimingCount() const {
  std::vector<const TTiming*> timings;
  for (const tElement* element : SchoolData().Elements()) {
    if (!element->IsTeacher(this) || element->section() == nullptr) continue;
    const TTiming* timing = element->section()->Timing();
    if (std::find(timings.begin(), timings.end(), timing) == timings.end()) timings.push_back(timing);
  }
  return static_cast<int>(timings.size());
}

// Answers the first section's schedule in element order, or the school's timing 0 when the teacher
// teaches no section.
TTiming* tTeacher::Timing() const {
  for (const tElement* element : SchoolData().Elements())
    if (element->IsTeacher(this) && element->section() != nullptr) return element->section()->Timing();
  return SchoolData().GetTiming(0);
}

// The extra space after numbers 1–9 keeps the names aligned: ndx 3 gives "4  " and ndx 12 gives
// "13 ". The name is padded to MaxLen - 8, leaving room for the period count.
std::string tTeacher::InfoStr(int MaxLen) const {
  std::string text = std::to_string(ndx() + 1) + " ";
  if (ndx() < 9) text += " ";
  text = PadRight(text + fName + " ", MaxLen - 8) + PeriodCountText(fTotalHours);
  if (MySubjectCount() > 0) text += " " + MySubjectsStr();
  return text;
}

// One line per assignment of this teacher that still has periods to place.
std::vector<std::string> tTeacher::RemainListStr() const {
  std::vector<std::string> lines;
  for (const tElement* element : SchoolData().Elements())
    if (element->IsTeacher(this) && element->RemainPeriodCount() > 0) lines.push_back(element->InfoStrTeacher());
  return lines;
}

}  // namespace vantorel
