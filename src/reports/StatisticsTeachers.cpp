// The roots that tally the teachers: working days, longest gap, longest run and gap counts.
#include <algorithm>
#include <string>
#include <vector>

#include "base/TextUtil.h"
#include "model/Teacher.h"
#include "model/TimeTableAllDays.h"
#include "reports/StatisticsRoots.h"
#include "school/School.h"

namespace vantorel {

namespace {

// What one teacher adds to a tally: `weight` at index `key`.
struct TTallyEntry {
  const tTeacher* teacher;
  int key;
  int weight;
};

// For each key from `top` down to `bottom` whose tally is above 0: a child made from `templ` with the
// tally and the key, and under it a line for every teacher (in list order) with that key.
void AddTallies(TStatisticsNode& root, const std::vector<TTallyEntry>& entries, int top, int bottom,
                const char* templ) {
  for (int key = top; key >= bottom; --key) {
    int tally = 0;
    for (const TTallyEntry& entry : entries)
      if (entry.key == key) tally += entry.weight;
    if (tally <= 0) continue;
    TStatisticsNode child;
    child.text = Format(templ, tally, key);
    for (const TTallyEntry& entry : entries)
      if (entry.key == key) child.children.push_back(TeacherLine(entry.teacher));
    root.children.push_back(std::move(child));
  }
}

// Longest gaps or runs per teacher: the length, weighted by how many gaps or runs have it.
template <class Measure>
std::vector<TTallyEntry> LongestPerTeacher(Measure measure) {
  std::vector<TTallyEntry> entries;
  for (const tTeacher* teacher : School().Teachers()) {
    int count = 0;
    const int length = measure(*teacher, count);
    entries.push_back({teacher, length, count});
  }
  return entries;
}

}  // namespace

TStatisticsNode WorkingDaysRoot() {
  TStatisticsNode root;
  root.text = "عدد أيام العمل ";
  const TTeacherGroups groups = GroupTeachersByIdleDays();
  std::vector<std::string> lines;
  AllDaysText(groups, &lines);
  for (size_t i = 0; i < groups.size() && i < lines.size(); ++i) {
    if (groups[i].empty()) continue;
    TStatisticsNode child;
    child.text = lines[i];
    for (const tTeacher* teacher : groups[i]) {
      TStatisticsNode line;
      line.text = teacher->InfoStr(25);
      line.teacher = teacher;
      child.children.push_back(std::move(line));
    }
    root.children.push_back(std::move(child));
  }
  return root;
}

TStatisticsNode LongestGapRoot() {
  TStatisticsNode root;
  root.text = "أطول فراغ في دوام المعلم";
  const auto entries =
      LongestPerTeacher([](const tTeacher& teacher, int& count) { return teacher.MaxWindowLen(count); });
  AddTallies(root, entries, School().DayLen(), 0, "يوجد %d حالة فيها فراغ بطول %d حصة");
  return root;
}

TStatisticsNode LongestRunRoot() {
  TStatisticsNode root;
  root.text = "أطول ساعات عمل في دوام المعلم";
  const auto entries =
      LongestPerTeacher([](const tTeacher& teacher, int& count) { return teacher.MaxBlockLen(count); });
  // A single lesson is no run; with one period a day the root stays empty.
  AddTallies(root, entries, School().DayLen(), 2, " يوجد %d حالة يعمل المعلم %d حصة متتالية");
  return root;
}

TStatisticsNode GapCountRoot() {
  TStatisticsNode root;
  root.text = "عدد الفراغات في دوام المعلم";
  // The tally reaches 30 gaps a week; a longer week of gaps (possible with 6 days of 11 periods)
  // raises the top so that no teacher drops out of the tree.
  int top = 30;
  std::vector<TTallyEntry> entries;
  for (const tTeacher* teacher : School().Teachers()) {
    const int gaps = teacher->CountWindows();
    top = std::max(top, gaps);
    entries.push_back({teacher, gaps, 1});
  }
  AddTallies(root, entries, top, 0, "يوجد %d معلم لديه  %d فراغ");
  return root;
}

}  // namespace vantorel
