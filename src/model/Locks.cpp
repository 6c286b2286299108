/*
 * Locks and unlocks placed sessions by grid cell or over the whole school, counting only the
 * sessions whose lock state actually changes.
 */
#include "model/Locks.h"

#include <algorithm>

#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"

namespace vantorel {
namespace {

int SetLock(tHour* hour, bool locked) {
  // Empty cells, unplaced sessions and sessions already in the wanted state count 0.
  if (hour == nullptr || !hour->done() || hour->locked() == locked) return 0;
  hour->SetLocked(locked);
  return 1;
}

}  // namespace

int SetLocksInRect(const tTimeTable& grid, const TCellRect& rect, bool locked) {
  const TSchoolRec& school = SchoolData().SchoolRec();
  // Corners are ordered and clipped. From (5,3) to (2,7) in a week of 5 days and 6 periods covers
  // days 2..5 and periods 3..6.
  const int firstDay = std::max(1, std::min(rect.from.day, rect.to.day));
  const int lastDay = std::min({kMaxDays, school.DayCount(), std::max(rect.from.day, rect.to.day)});
  const int firstPeriod = std::max(1, std::min(rect.from.period, rect.to.period));
  const int lastPeriod = std::min({kMaxPeriods, school.DayLen(), std::max(rect.from.period, rect.to.period)});
  int changed = 0;
  for (int d = firstDay; d <= lastDay; ++d) {
    // A block over several cells changes once: its later cells already show the new state.
    for (int p = firstPeriod; p <= lastPeriod; ++p) changed += SetLock(grid.GetSessionTbl(d, p), locked);
  }
  return changed;
}

int UnlockGrid(const tTimeTable& grid) {
  const TSchoolRec& school = SchoolData().SchoolRec();
  // The rectangle spans the whole school week, so SetLocksInRect clips it to the same bounds.
  return SetLocksInRect(grid, {{1, 1}, {school.DayCount(), school.DayLen()}}, false);
}

int UnlockSchool() {
  int changed = 0;
  // Walks the sessions themselves rather than grids, so a session booked in several grids is
  // counted once.
  for (tHour* hour : SchoolData().Hours()) changed += SetLock(hour, false);
  return changed;
}

}  // namespace vantorel
