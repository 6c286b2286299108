#include "engine/TeacherDaysBound.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Periods of the day the teacher can teach at: free, or holding a lesson (a locked lesson's cell
// shows as unavailable), at most his maximum for the day.
int DayCapacity(const tTeacher& teacher, int day, int dayLen) {
  int cells = 0;
  for (int p = 1; p <= dayLen; ++p) {
    cells += teacher.GetSessionTbl(day, p) != nullptr || teacher.GetStateTbl(day, p) == tStateValue::spc ? 1 : 0;
  }
  return std::min(cells, teacher.MaxOnDay(day));
}

int LeastDays(const tTeacher& teacher, int dayCount, int dayLen) {
  // Per day: whether a locked lesson holds it, and its capacity; the entries past the week stay
  // {false, 0}.
  std::array<std::pair<bool, int>, kMaxDays> days{};
  int taught = 0;
  for (int d = 1; d <= dayCount; ++d) {
    auto& [locked, capacity] = days[static_cast<size_t>(d - 1)];
    capacity = DayCapacity(teacher, d, dayLen);
    for (int p = 1; p <= dayLen; ++p) {
      const tHour* hour = teacher.GetSessionTbl(d, p);
      if (hour == nullptr) continue;
      ++taught;
      locked = locked || hour->locked();
    }
  }
  const int byLength = dayLen > 0 ? (taught + dayLen - 1) / dayLen : 0;
  // The locked days first, then the roomiest, until they hold what he teaches.
  std::sort(days.begin(), days.end(), std::greater<>());
  int held = 0;
  int k = 0;
  while (k < dayCount && (held < taught || days[static_cast<size_t>(k)].first)) {
    held += days[static_cast<size_t>(k++)].second;
  }
  // Short of room: the data already pass a limit, which no rule then keeps.
  return held >= taught ? std::max(k, byLength) : byLength;
}

}  // namespace

std::vector<int> LeastDaysUnderKeptRules() {
  const int dayCount = std::min(SchoolData().DayCount(), kMaxDays);
  const int dayLen = SchoolData().DayLen();
  std::vector<int> bounds(static_cast<size_t>(SchoolData().Teachers().Count()), 0);
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    bounds[static_cast<size_t>(teacher->ndx())] = LeastDays(*teacher, dayCount, dayLen);
  }
  return bounds;
}

}  // namespace vantorel
