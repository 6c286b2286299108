// The grid's counts that the engine, the evaluation and the statistics read. Every count walks the
// school's days and periods only.
#include <algorithm>

#include "model/Hour.h"
#include "model/TimeTable.h"

namespace vantorel {

namespace {

// A cell counts as available when its state is in AvailableStates or is one of the two no-teacher
// states. availPeriodsOnDay and CountWorkDaysAndPeriods both use this test, so their counts agree.
bool CountsAsAvailable(tStateValue s) {
  return AvailableStates.Contains(s) || s == tStateValue::noTeacherAtPeriod || s == tStateValue::noTeacherOnDay;
}

}  // namespace

int tTimeTable::NumOf(tStateValueSet states) const {
  const int usedDays = UsedDays();
  const int usedPeriods = UsedPeriods();
  int n = 0;
  for (int d = 1; d <= usedDays; ++d)
    for (int p = 1; p <= usedPeriods; ++p)
      if (states.Contains(GetState(d, p))) ++n;
  return n;
}

int tTimeTable::availPeriodsOnDay(int day) const {
  const int usedPeriods = UsedPeriods();
  int n = 0;
  for (int p = 1; p <= usedPeriods; ++p)
    if (CountsAsAvailable(GetState(day, p))) ++n;
  return n;
}

// theLesson is a period number. The method counts the used days on which that period's cell is not
// in BlockingStates.
int tTimeTable::MaxDaysOnLesson(int theLesson) const {
  const int usedDays = UsedDays();
  int n = 0;
  for (int d = 1; d <= usedDays; ++d)
    if (!BlockingStates.Contains(GetState(d, theLesson))) ++n;
  return n;
}

// Counts neighbouring periods booked with different hours of the same element. Two periods of one
// multi-period session share one hour object, so they do not count. For example, one element
// booked as separate hours at periods 2, 3 and 4 gives 2.
int tTimeTable::DayConsecutivePeriods(int day) const {
  const int usedPeriods = UsedPeriods();
  int n = 0;
  for (int p = 1; p < usedPeriods; ++p) {
    const tHour* a = GetSessionTbl(day, p);
    const tHour* b = GetSessionTbl(day, p + 1);
    if (a != nullptr && b != nullptr && a != b && a->Element() == b->Element()) ++n;
  }
  return n;
}

// Each empty period closes the current run, so empty periods also add runs of 0. The Add after the
// loop keeps a run that reaches the last period. For example, booked, booked, empty, booked adds
// 2, then 1.
TLongestRun tTimeTable::DayLongestBlock(int day) const {
  const int usedPeriods = UsedPeriods();
  TLongestRun longest;
  int run = 0;
  for (int p = 1; p <= usedPeriods; ++p) {
    if (GetSessionTbl(day, p) != nullptr) {
      ++run;
    } else {
      longest.Add(run);
      run = 0;
    }
  }
  longest.Add(run);
  return longest;
}

// A window is a run of empty periods after a booked one, and it counts only once a later booked
// period closes it. Empty periods after the day's last session are never added. The hour that
// closes a window is marked with SetGabBound, so this const method changes the hours. For example,
// booked, empty, empty, booked adds 2 and marks the fourth period's hour.
TLongestRun tTimeTable::DayLongestWindow(int day) const {
  const int usedPeriods = UsedPeriods();
  TLongestRun longest;
  bool seenSession = false;
  int window = 0;
  for (int p = 1; p <= usedPeriods; ++p) {
    tHour* hour = GetSessionTbl(day, p);
    if (hour == nullptr) {
      if (seenSession) ++window;
      continue;
    }
    if (window > 0) {
      longest.Add(window);
      hour->SetGabBound(true);
    }
    window = 0;
    seenSession = true;
  }
  return longest;
}

int tTimeTable::DayWindows(int day) const {
  const int usedPeriods = UsedPeriods();
  int first = 0, last = 0, booked = 0;
  for (int p = 1; p <= usedPeriods; ++p) {
    if (GetSessionTbl(day, p) == nullptr) continue;
    if (first == 0) first = p;
    last = p;
    ++booked;
  }
  // Span minus booked periods: bookings at 2, 3 and 6 give 6 - 2 + 1 - 3 = 2. A day without
  // bookings gives 0.
  return first > 0 ? last - first + 1 - booked : 0;
}

int tTimeTable::CountConsecutivePeriods() const {
  int n = 0;
  for (int d = 1; d <= UsedDays(); ++d) n += DayConsecutivePeriods(d);
  return n;
}

int tTimeTable::MaxBlockLen(int& MaxBlockCount) const {
  TLongestRun longest;
  for (int d = 1; d <= UsedDays(); ++d) longest.Add(DayLongestBlock(d));
  MaxBlockCount = longest.count;
  return longest.length;
}

int tTimeTable::MaxWindowLen(int& MaxGabCount) const {
  TLongestRun longest;
  for (int d = 1; d <= UsedDays(); ++d) longest.Add(DayLongestWindow(d));
  MaxGabCount = longest.count;
  return longest.length;
}

int tTimeTable::CountWindows() const {
  int windows = 0;
  for (int d = 1; d <= UsedDays(); ++d) windows += DayWindows(d);
  return windows;
}

// Zeroes the per-day arrays and recomputes them. A booked cell adds to the twin count when its
// session is longer than one period, and to the done count otherwise. An unbooked spc cell adds to
// the space count. The non-blocked and available counts are taken for every cell. A day with any
// available period is a work day.
void tTimeTable::CountWorkDaysAndPeriods() {
  const int usedDays = UsedDays();
  const int usedPeriods = UsedPeriods();
  x_fAvailPeriodsOnDay.fill(0);
  fNumOfPeriodsOnDay.fill(0);
  fDonePeriodsOnDay.fill(0);
  fDoneTwinOnDay.fill(0);
  fSpacePeriodsOnDay.fill(0);
  _fWorkDayCount = 0;
  for (int d = 1; d <= usedDays; ++d) {
    for (int p = 1; p <= usedPeriods; ++p) {
      const tStateValue s = GetState(d, p);
      if (const tHour* hour = GetSessionTbl(d, p)) {
        ++(hour->SessionLen() > 1 ? fDoneTwinOnDay[d] : fDonePeriodsOnDay[d]);
      } else if (s == tStateValue::spc) {
        ++fSpacePeriodsOnDay[d];
      }
      if (!BlockingStates.Contains(s)) ++fNumOfPeriodsOnDay[d];
      if (CountsAsAvailable(s)) ++x_fAvailPeriodsOnDay[d];
    }
    if (x_fAvailPeriodsOnDay[d] > 0) ++_fWorkDayCount;
  }
}

}  // namespace vantorel
