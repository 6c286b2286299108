/*
 * Builds the statistics tree by calling seven root builders in a fixed order, setting each root's
 * expanded flag from a table of slots. It also renders any tree as indented text. SchoolDataRoot
 * and TeacherLine are defined here; the other builders come through StatisticsRoots.h.
 */
#include "reports/Statistics.h"

#include <array>
#include <utility>

#include "base/TextUtil.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "reports/StatisticsRoots.h"
#include "school/School.h"

namespace vantorel {

namespace {

// The window remembers the roots in a table of slots and opens a root when its slot's flag is set;
// only the school data are shown open.
constexpr int kSlotCount = 19;
// Only element 0 is listed; the other 18 are value-initialised to false, so only the school data
// slot opens.
constexpr std::array<bool, kSlotCount> kSlotExpanded = {true};

// Slot numbers index kSlotExpanded and need not follow the order in which the roots are built.
enum TRootSlot {
  kSchoolDataSlot = 0,
  kWorkingDaysSlot = 6,
  kGapCountSlot = 7,
  kLongestGapSlot = 10,
  kLongestRunSlot = 13,
  kConsecutiveDaysSlot = 14,
  kConsecutivePeriodsSlot = 16,
};

TStatisticsNode Line(std::string text) {
  TStatisticsNode node;
  node.text = std::move(text);
  return node;
}

// Preorder and depth-first: a node's line comes before its children, indented two spaces per
// level.
void Render(const TStatisticsNode& node, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += node.text;
  out += '\n';
  for (const TStatisticsNode& child : node.children) Render(child, depth + 1, out);
}

}  // namespace

TStatisticsNode TeacherLine(const tTeacher* teacher) {
  // The shown number is the teacher's list position plus one.
  TStatisticsNode node = Line(Format("%d- %s", teacher->ndx() + 1, teacher->name()));
  node.teacher = teacher;
  return node;
}

TStatisticsNode SchoolDataRoot() {
  const tSchool& school = School();
  TStatisticsNode root = Line("بيانات المدرسة");
  root.children.push_back(Line(Format("%s: %s", "اسم المدرسة", school.SchoolRec().name())));
  root.children.push_back(Line(Format("%s: %d", "عدد المعلمين", school.TeacherCount())));
  root.children.push_back(Line(Format("%s: %d", "عدد الشعب", school.SectionCount())));
  root.children.push_back(Line(Format("%s: %d", "مجموع حصص الشعب", school.TotalPeriodCount())));
  root.children.push_back(Line(Format("%s: %d", "مجموع الحصص الموزعة", school.DonePeriodCount())));
  root.children.push_back(Line(Format("%s: %d", "مجموع الحصص الباقية", school.RemainPeriodCount())));
  return root;
}

void BuildStatisticsTree(TStatisticsTree& roots) {
  using TBuilder = TStatisticsNode (*)();
  // This table's order is the order the roots appear in; the slot only chooses whether the root is
  // expanded.
  static constexpr std::array<std::pair<TRootSlot, TBuilder>, 7> kRoots = {{
      {kSchoolDataSlot, SchoolDataRoot},
      {kWorkingDaysSlot, WorkingDaysRoot},
      {kLongestGapSlot, LongestGapRoot},
      {kLongestRunSlot, LongestRunRoot},
      {kGapCountSlot, GapCountRoot},
      {kConsecutiveDaysSlot, ConsecutiveDaysRoot},
      {kConsecutivePeriodsSlot, ConsecutivePeriodsRoot},
  }};
  for (const auto& [slot, build] : kRoots) {
    roots.push_back(build());
    // Each slot must stay below kSlotCount, or the lookup runs past the array.
    roots.back().expanded = kSlotExpanded[slot];
  }
}

std::string RenderStatisticsTree(const TStatisticsTree& roots) {
  std::string out;
  for (const TStatisticsNode& root : roots) Render(root, 0, out);
  return out;
}

}  // namespace vantorel
