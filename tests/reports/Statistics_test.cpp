/*
 * Checks the statistics tree: BuildStatisticsTree appends seven roots, from the school data
 * through the teacher tallies to the two subject quality roots. RenderStatisticsTree writes each
 * node's text on its own line, two spaces deeper per level. Fixtures build small schools with
 * SchoolBuilder, build the tree, then compare a root's rendered text and the teacher pointers its
 * leaves carry. Teachers in the text are numbered from 1 in creation order.
 */
#include "reports/Statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Element.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

// Positions of the roots in the tree, in the order they are built.
enum { kSchoolData, kWorkingDays, kLongestGap, kLongestRun, kGapCount, kConsecutiveDays, kConsecutivePeriods };

TStatisticsTree Build() {
  TStatisticsTree roots;
  BuildStatisticsTree(roots);
  return roots;
}

std::string Rendered(const TStatisticsNode& node) { return RenderStatisticsTree({node}); }

using StatisticsTree = SchoolFixture;

// With nothing placed, every root but the school data has no children, both quality roots read
// 100%, and only the school data root is marked expanded.
TEST_F(StatisticsTree, EmptySchoolGivesSevenRootsWithFullQualityAndOnlySchoolDataOpen) {
  School().SchoolRec().SetName("مدرسة النور");
  const TStatisticsTree roots = Build();
  EXPECT_EQ(RenderStatisticsTree(roots),
            "بيانات المدرسة\n"
            "  اسم المدرسة: مدرسة النور\n"
            "  عدد المعلمين: 0\n"
            "  عدد الشعب: 0\n"
            "  مجموع حصص الشعب: 0\n"
            "  مجموع الحصص الموزعة: 0\n"
            "  مجموع الحصص الباقية: 0\n"
            "عدد أيام العمل \n"
            "أطول فراغ في دوام المعلم\n"
            "أطول ساعات عمل في دوام المعلم\n"
            "عدد الفراغات في دوام المعلم\n"
            "المادة متكررة في أيام متتالية( الجودة 100%)\n"
            "حصتان متتاليتان لنفس المادة( الجودة 100%)\n");
  ASSERT_EQ(roots.size(), 7u);
  for (size_t i = 0; i < roots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(roots[i].expanded, i == kSchoolData);
  }
}

// The tree is not cleared first: the node already there keeps index 0 and the seven new roots
// follow it, for 8 in all.
TEST_F(StatisticsTree, BuildingAppendsToWhatTheTreeHolds) {
  TStatisticsTree roots(1);
  roots[0].text = "kept";
  BuildStatisticsTree(roots);
  ASSERT_EQ(roots.size(), 8u);
  EXPECT_EQ(roots[0].text, "kept");
  EXPECT_EQ(roots[1].text, "بيانات المدرسة");
  EXPECT_TRUE(roots[1].expanded);
}

// A node is text, teacher, expanded flag and children; e is expanded yet renders like the others,
// and an empty list renders as an empty string.
TEST_F(StatisticsTree, RenderingIndentsEachLevelByTwoSpaces) {
  const TStatisticsNode c{"c", nullptr, false, {}};
  const TStatisticsNode b{"b", nullptr, false, {c}};
  const TStatisticsNode root{"a", nullptr, false, {b, {"d", nullptr, false, {}}}};
  EXPECT_EQ(RenderStatisticsTree({root, {"e", nullptr, true, {}}}), "a\n  b\n    c\n  d\ne\n");
  EXPECT_EQ(RenderStatisticsTree({}), "");
}

// Eight periods are assigned over the two sections and three are placed, leaving 5; the name line
// is empty because no name was set.
TEST_F(StatisticsTree, SchoolDataCountTeachersSectionsAndPeriods) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("G", 2).Subject("math").Teacher("ali", 20).Teacher("badr", 20);
  tElement* e1 = b.Assign("ali", "math", b.Section("G", 1), 4);
  b.Assign("badr", "math", b.Section("G", 2), 4);
  b.Place(e1, 1, 1);
  b.Place(e1, 2, 1);
  b.Place(e1, 3, 1);
  EXPECT_EQ(Rendered(Build()[kSchoolData]),
            "بيانات المدرسة\n"
            "  اسم المدرسة: \n"
            "  عدد المعلمين: 2\n"
            "  عدد الشعب: 2\n"
            "  مجموع حصص الشعب: 8\n"
            "  مجموع الحصص الموزعة: 3\n"
            "  مجموع الحصص الباقية: 5\n");
}

// Five teachers in a 5-day school of 6 periods:
//   ali   section 1: day 1 periods 1-3, day 2 period 1   -> a run of 3, no gap
//   badr  section 1: day 1 periods 4 and 6, day 2 periods 2 and 5 -> gaps of 1 and 2, 3 gaps in all
//   camal section 2: days 1 and 3, periods 1 and 3         -> two gaps of 1
//   dana  section 2: period 6 of every day                 -> works every day
//   emad  no lessons                                        -> in no working-day group, 0 gaps
class StatisticsTeacherTallies : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    SchoolBuilder b;
    b.Days(5, 6).Grade("G", 2).Subject("math").Subject("sci").Subject("art");
    b.Teacher("ali", 20).Teacher("badr", 12).Teacher("camal", 4).Teacher("dana", 5).Teacher("emad", 3);
    PlaceAll(b, b.Assign("ali", "math", b.Section("G", 1), 4), {{1, 1}, {1, 2}, {1, 3}, {2, 1}});
    PlaceAll(b, b.Assign("badr", "sci", b.Section("G", 1), 4), {{1, 4}, {1, 6}, {2, 2}, {2, 5}});
    PlaceAll(b, b.Assign("camal", "math", b.Section("G", 2), 4), {{1, 1}, {1, 3}, {3, 1}, {3, 3}});
    PlaceAll(b, b.Assign("dana", "art", b.Section("G", 2), 5), {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}});
    roots = Build();
  }
  static void PlaceAll(SchoolBuilder& b, tElement* e, std::vector<std::pair<int, int>> cells) {
    for (auto [day, period] : cells) b.Place(e, day, period);
  }
  // k is a 0-based index in creation order, one less than the number printed before the name.
  const tTeacher* Teacher(int k) const { return School().Teachers()[k]; }
  TStatisticsTree roots;
};

// dana works all 5 days. ali and badr teach on days 1 and 2 and camal on days 1 and 3, so each
// misses 3 days. emad has no lessons and is in no group.
TEST_F(StatisticsTeacherTallies, WorkingDaysGroupTeachersByAvailableDaysWithoutLessons) {
  EXPECT_EQ(Rendered(roots[kWorkingDays]),
            "عدد أيام العمل \n"
            "  يعمل 1 معلم كل الأيام\n"
            "    4  dana          5حصص  art\n"
            "  يعمل 3 معلم كل الأيام ما عدا 3 أيام\n"
            "    1  ali           20حصة math\n"
            "    2  badr          12حصة sci\n"
            "    3  camal         4حصص  math\n");
  // children[1] is the second group; its leaves keep teacher order and point at the teachers
  // themselves.
  const auto& group = roots[kWorkingDays].children[1].children;
  ASSERT_EQ(group.size(), 3u);
  EXPECT_EQ(group[0].teacher, Teacher(0));
  EXPECT_EQ(group[2].teacher, Teacher(2));
}

// badr's longest gap is periods 3-4 on day 2, so he appears only under length 2, though day 1 also
// gives him a gap of 1. The length-1 line counts 2, camal's gaps on days 1 and 3.
TEST_F(StatisticsTeacherTallies, LongestGapTalliesTheGapsOfEachLengthWithTheirTeachers) {
  EXPECT_EQ(Rendered(roots[kLongestGap]),
            "أطول فراغ في دوام المعلم\n"
            "  يوجد 1 حالة فيها فراغ بطول 2 حصة\n"
            "    2- badr\n"
            "  يوجد 2 حالة فيها فراغ بطول 1 حصة\n"
            "    3- camal\n");
  EXPECT_EQ(roots[kLongestGap].children[1].children[0].teacher, Teacher(2));
}

// Only ali, with periods 1 to 3 on day 1, has a run of 2 or more; single lessons and lessons
// separated by gaps give no line.
TEST_F(StatisticsTeacherTallies, LongestRunListsRunsOfTwoPeriodsAndMore) {
  EXPECT_EQ(Rendered(roots[kLongestRun]),
            "أطول ساعات عمل في دوام المعلم\n"
            "   يوجد 1 حالة يعمل المعلم 3 حصة متتالية\n"
            "    1- ali\n");
  EXPECT_EQ(roots[kLongestRun].children[0].children[0].teacher, Teacher(0));
}

// Gaps are counted in empty periods: badr has 1 + 2 = 3 and camal 2, while ali, dana and emad
// share the 0 line, emad having no lessons at all.
TEST_F(StatisticsTeacherTallies, GapCountsTallyTeachersFromMostGapsDown) {
  EXPECT_EQ(Rendered(roots[kGapCount]),
            "عدد الفراغات في دوام المعلم\n"
            "  يوجد 1 معلم لديه  3 فراغ\n"
            "    2- badr\n"
            "  يوجد 1 معلم لديه  2 فراغ\n"
            "    3- camal\n"
            "  يوجد 3 معلم لديه  0 فراغ\n"
            "    1- ali\n"
            "    4- dana\n"
            "    5- emad\n");
  EXPECT_EQ(roots[kGapCount].children[2].children[2].teacher, Teacher(4));
}

using StatisticsTeacherExtremes = SchoolFixture;

// With one period a day there can be neither a run of two nor a gap, so both roots stay without
// children.
TEST_F(StatisticsTeacherExtremes, OnePeriodADayLeavesTheLongestRunWithoutChildren) {
  SchoolBuilder b;
  b.Days(5, 1).Grade("G", 1).Subject("math").Teacher("ali");
  tElement* e = b.Assign("ali", "math", b.Section("G", 1), 5);
  for (int day = 1; day <= 5; ++day) b.Place(e, day, 1);
  const TStatisticsTree roots = Build();
  EXPECT_TRUE(roots[kLongestRun].children.empty());
  EXPECT_TRUE(roots[kLongestGap].children.empty());
}

// Lessons at periods 1 and 11 leave 9 empty periods a day, 6 × 9 = 54 gaps in all, which still get
// their own line; the longest gap, 9, occurs once on each of the 6 days.
TEST_F(StatisticsTeacherExtremes, TeacherWithMoreThanThirtyGapsStillAppears) {
  SchoolBuilder b;
  b.Days(6, 11).Grade("G", 1).Subject("math").Teacher("ali", 12);
  tElement* e = b.Assign("ali", "math", b.Section("G", 1), 12);
  for (int day = 1; day <= 6; ++day) {
    b.Place(e, day, 1);
    b.Place(e, day, 11);
  }
  const TStatisticsTree roots = Build();
  EXPECT_EQ(Rendered(roots[kGapCount]),
            "عدد الفراغات في دوام المعلم\n"
            "  يوجد 1 معلم لديه  54 فراغ\n"
            "    1- ali\n");
  EXPECT_EQ(Rendered(roots[kLongestGap]),
            "أطول فراغ في دوام المعلم\n"
            "  يوجد 6 حالة فيها فراغ بطول 9 حصة\n"
            "    1- ali\n");
}

}  // namespace
}  // namespace vantorel
