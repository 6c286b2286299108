/*
 * Groups teachers by how many available days they have without lessons, and turns the groups into
 * lines of text. CountTeacherDays finds a teacher's available and working days,
 * GroupTeachersByIdleDays buckets teachers by the difference, and AllDaysText writes one line per
 * bucket.
 */
#include "model/TimeTableAllDays.h"

#include <fmt/printf.h>

#include <algorithm>

#include "base/InternalError.h"
#include "model/SchoolData.h"
#include "model/Teacher.h"

namespace vantorel {

void CountTeacherDays(const tTeacher* teacher, int& availDays, int& workDays) {
  availDays = 0;
  workDays = 0;
  const int days = std::min(SchoolData().DayCount(), kMaxDays);
  const int periods = std::min(SchoolData().DayLen(), kMaxPeriods);
  for (int d = 1; d <= days; ++d) {
    bool available = false;
    // A day is available when any cell is booked or shows spc; a booked cell also makes it a work
    // day and ends that day's scan.
    for (int p = 1; p <= periods; ++p) {
      if (teacher->GetSessionTbl(d, p) != nullptr) {
        available = true;
        ++workDays;
        break;
      }
      if (teacher->GetState(d, p) == tStateValue::spc) available = true;
    }
    if (available) ++availDays;
  }
}

TTeacherGroups GroupTeachersByIdleDays() {
  TTeacherGroups groups(static_cast<size_t>(std::max(SchoolData().DayCount(), 0)) + 1);
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    int availDays = 0, workDays = 0;
    CountTeacherDays(teacher, availDays, workDays);
    // Teachers without lessons are left out. Every work day is also counted available, so the
    // index runs from 0 to the day count and fits the DayCount() + 1 groups.
    if (workDays > 0) groups[static_cast<size_t>(availDays - workDays)].push_back(teacher);
  }
  return groups;
}

void AllDaysText(const TTeacherGroups& groups, std::vector<std::string>* lines) {
  if (lines == nullptr) RaiseInternal("programming error in AllDaysUnit: lines must be created.");
  for (int i = 0; i <= SchoolData().DayCount(); ++i) {
    const int size = i < static_cast<int>(groups.size()) ? static_cast<int>(groups[static_cast<size_t>(i)].size()) : 0;
    std::string line = fmt::sprintf("يعمل %d معلم كل الأيام", size);
    if (i >= 1) line += fmt::sprintf(" ما عدا %s", DayCountText(i));
    lines->push_back(line);
  }
}

// One and two days have their own words; any other count is written as the number followed by a
// plural word.
std::string DayCountText(int n) {
  if (n == 1) return "يوم واحد";
  if (n == 2) return "يومين";
  return std::to_string(n) + " أيام";
}

}  // namespace vantorel
