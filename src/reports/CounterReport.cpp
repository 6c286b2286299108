/*
 * Counts, for every teacher, the periods with a lesson on day kCountedDay. It then writes a text
 * grouping the teachers by that count from 0 to kMostListedPeriods, each group headed by its size
 * and listing each member's one-based number and total hours. Teachers with more periods than that
 * on the day are in no group. The text is written to its target through WriteFileAtomically.
 */
#include "reports/CounterReport.h"

#include <algorithm>
#include <vector>

#include "base/AtomicFile.h"
#include "base/TextUtil.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {

namespace {

constexpr int kCountedDay = 5;
constexpr int kMostListedPeriods = 4;

// Periods of the counted day in which the teacher has a lesson (a two-period session counts two).
int LessonsOnCountedDay(const tTeacher& teacher) {
  // Only periods up to kMaxPeriods are looked at, even in a longer school day.
  const int periods = std::min(School().DayLen(), kMaxPeriods);
  int lessons = 0;
  for (int p = 1; p <= periods; ++p)
    if (teacher.GetSessionTbl(kCountedDay, p) != nullptr) ++lessons;
  return lessons;
}

}  // namespace

std::string FifthDayCounterText() {
  std::vector<int> lessons;
  for (const tTeacher* teacher : School().Teachers()) lessons.push_back(LessonsOnCountedDay(*teacher));

  std::string text;
  for (int k = 0; k <= kMostListedPeriods; ++k) {
    const auto count = std::count(lessons.begin(), lessons.end(), k);
    text += Format("* %d teachers work %d periods\r\n", static_cast<int>(count), k);
    for (const tTeacher* teacher : School().Teachers())
      if (lessons[static_cast<size_t>(teacher->ndx())] == k)
        text += Format("teacher#%d works %d\r\n", teacher->ndx() + 1, teacher->TotalHours());
  }
  return text;
}

bool WriteFifthDayCounter(const std::filesystem::path& target, std::string* error) {
  return WriteFileAtomically(target, FifthDayCounterText(), error);
}

}  // namespace vantorel
