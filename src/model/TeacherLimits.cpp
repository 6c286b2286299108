// Keeping a teacher's placed sessions within the daily and per-period limits, and the automatic
// calculation of the daily limits.
#include <array>

#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/SessionReplacer.h"
#include "model/Teacher.h"

namespace vantorel {

void tTeacher::RemoveForLimit(tHour* session) {
  session->Delete();
  OfferRemovedSession(session);
}

// Cells are counted one by one, so a two-period session counts twice. A session removed at a later
// cell of its block gives back the cells already counted for it; otherwise sessions after it would
// be removed although the day has room for them.
void tTeacher::matchMaxOnDay(int aDay) {
  if (aDay > kMaxDays) return;  // beyond the grid there is nothing to match
  const int periods = UsedPeriods();
  int used = 0;
  for (int p = 1; p <= periods; ++p) {
    const tHour* hour = GetSessionTbl(aDay, p);
    if (hour != nullptr && hour->locked()) ++used;
  }
  if (fMaxOnDay[aDay] < used) fMaxOnDay[aDay] = used;  // locked sessions always fit
  for (int p = 1; p <= periods; ++p) {
    tHour* hour = GetSessionTbl(aDay, p);
    if (hour == nullptr || hour->locked()) continue;
    if (used < fMaxOnDay[aDay]) {
      ++used;
    } else {
      used -= p - hour->Lesson();
      RemoveForLimit(hour);
    }
  }
}

void tTeacher::matchMaxAtPeriod(int periodNdx) {
  if (periodNdx > kMaxPeriods) return;
  const int days = UsedDays();
  int used = 0;
  for (int d = 1; d <= days; ++d) {
    const tHour* hour = GetSessionTbl(d, periodNdx);
    if (hour != nullptr && hour->locked()) ++used;
  }
  if (MaxAtPeriod(periodNdx) < used) SetMaxCounter(periodNdx, used);
  for (int d = 1; d <= days; ++d) {
    tHour* hour = GetSessionTbl(d, periodNdx);
    if (hour == nullptr || hour->locked()) continue;
    if (used < MaxAtPeriod(periodNdx))
      ++used;
    else
      RemoveForLimit(hour);
  }
}

void tTeacher::DoCalculation(int& globalNdx, const TLastDayLimits& lastDay) {
  CalcMaxOnDay(globalNdx, lastDay);
  calcMaxAtPeriod();
  fCalculationDone = true;
}

// Daily limits that add up to the load plus 2, raised one level at a time over the days in a
// rotation that carries on from one teacher to the next.
void tTeacher::CalcMaxOnDay(int& gNdx, const TLastDayLimits& lastDay) {
  if (gNdx <= 0) gNdx = 1;
  const int dayCount = UsedDays();
  std::array<int, kMaxDays + 1> avail{};
  int availSum = 0;
  for (int d = 1; d <= dayCount; ++d) {
    SetMaxOnDay(d, 0);  // only the locked periods stay
    avail[d] = availPeriodsOnDay(d);
    availSum += avail[d];
  }
  if (LockedPeriodCount() == fTotalHours) return;

  const int target = fTotalHours + 2;
  if (dayCount > 0 && SchoolData().SchoolRec().CloseExtraPeriods() == 0 && lastDay.ExtraPeriodsExist &&
      target < availSum) {
    int& last = avail[dayCount];
    if (fTotalHours <= lastDay.Limit1)
      last = 1;
    else if (fTotalHours <= lastDay.limit2)
      last = 2;
    else if (fTotalHours <= lastDay.limit3)
      last = 3;
    else
      last = 4;
  }

  const int dayLen = DayLen();
  for (int k = 1; k <= dayLen; ++k)
    for (int i = 0; i < dayCount; ++i) {
      if (gNdx > dayCount) gNdx = 1;
      if (avail[gNdx] >= k) SetMaxOnDay(gNdx, k);
      if (TotalMaxOnDay() >= target) return;
      ++gNdx;
    }
}

void tTeacher::calcMaxAtPeriod() {
  for (int p = 1; p <= DayLen() && p <= kMaxPeriods; ++p) SetMaxAtPeriod(p, SchoolData().DayCount());
}

}  // namespace vantorel
