// The two roots that judge how each subject's lessons are spread, with their quality percentages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Element.h"
#include "model/Hour.h"
#include "reports/Statistics.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

// Positions of the two quality roots among the roots BuildStatisticsTree appends.
enum { kConsecutiveDays = 5, kConsecutivePeriods = 6 };

using TCells = std::vector<std::pair<int, int>>;  // (day, period) of each placed session

// Places one session of the assignment at each (day, period), in the given order.
void PlaceAll(SchoolBuilder& b, tElement* e, const TCells& cells) {
  for (auto [day, period] : cells) b.Place(e, day, period);
}

// Builds a fresh tree from the current school and renders only the chosen root, with its findings
// beneath it.
std::string Rendered(int root) {
  TStatisticsTree roots;
  BuildStatisticsTree(roots);
  return RenderStatisticsTree({roots[static_cast<size_t>(root)]});
}

// One assignment of section G1 in a 5-day school; the cases differ only in its size and places.
struct TConsecutiveDaysCase {
  const char* name;
  // Session length of the subject in periods; 2 makes every placement a double lesson.
  int sessionLen;
  // Number of periods assigned; the cells may place fewer, which leaves some unplaced.
  int periods;
  TCells cells;
  const char* expected;
};

using StatisticsConsecutiveDays = SchoolFixture;

TEST_F(StatisticsConsecutiveDays, OneAssignment) {
  const TConsecutiveDaysCase cases[] = {
      {"two lessons on days in a row",
       1,
       2,
       {{1, 1}, {2, 1}},
       "المادة متكررة في أيام متتالية( الجودة 0%)\n"
       "  1ـ الشعبة G1 المادة math 2 حصة في 2 يوم متتالي\n"},
      {"two lessons with a day between", 1, 2, {{1, 1}, {3, 1}}, "المادة متكررة في أيام متتالية( الجودة 100%)\n"},
      {"three lessons on three days in a row",
       1,
       3,
       {{2, 1}, {3, 4}, {4, 2}},
       "المادة متكررة في أيام متتالية( الجودة 0%)\n"
       "  1ـ الشعبة G1 المادة math 3 حصة في 3 يوم متتالي\n"},
      {"three lessons over four days", 1, 3, {{1, 1}, {2, 1}, {4, 1}}, "المادة متكررة في أيام متتالية( الجودة 100%)\n"},
      {"three lessons on two days",
       1,
       3,
       {{1, 1}, {1, 3}, {2, 1}},
       "المادة متكررة في أيام متتالية( الجودة 0%)\n"
       "  1ـ الشعبة G1 المادة math 3 حصة في 2 يوم متتالي\n"},
      {"a lesson still unplaced is not judged", 1, 2, {{1, 1}}, "المادة متكررة في أيام متتالية( الجودة 100%)\n"},
      {"four lessons are not judged",
       1,
       4,
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
       "المادة متكررة في أيام متتالية( الجودة 100%)\n"},
      {"double lessons are not judged", 2, 2, {{1, 1}}, "المادة متكررة في أيام متتالية( الجودة 100%)\n"},
  };
  for (const TConsecutiveDaysCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ResetSchool gives each case an empty school, so no case sees the assignments of another.
    ResetSchool();
    SchoolBuilder b;
    // A five-day school of six periods, with math's session length taken from the case.
    b.Days(5, 6).Grade("G", 1).Subject("math", c.sessionLen).Teacher("ali");
    PlaceAll(b, b.Assign("ali", "math", b.Section("G", 1), c.periods), c.cells);
    EXPECT_EQ(Rendered(kConsecutiveDays), c.expected);
  }
}

// Three assignments are judged: G1 math on days 1 and 2 and G2 sci on days 2 to 4 have findings,
// while G2 math on days 1 and 3 has none. Quality is therefore 1 of 3, shown as 33%, and the
// findings are numbered in the order shown.
TEST_F(StatisticsConsecutiveDays, FindingsAreNumberedAndQualityIsTheShareWithoutFindings) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("G", 2).Subject("math").Subject("sci").Teacher("ali").Teacher("badr");
  PlaceAll(b, b.Assign("ali", "math", b.Section("G", 1), 2), {{1, 1}, {2, 1}});
  PlaceAll(b, b.Assign("ali", "math", b.Section("G", 2), 2), {{1, 2}, {3, 2}});
  PlaceAll(b, b.Assign("badr", "sci", b.Section("G", 2), 3), {{2, 3}, {3, 3}, {4, 3}});
  EXPECT_EQ(Rendered(kConsecutiveDays),
            "المادة متكررة في أيام متتالية( الجودة 33%)\n"
            "  1ـ الشعبة G1 المادة math 2 حصة في 2 يوم متتالي\n"
            "  2ـ الشعبة G2 المادة sci 3 حصة في 3 يوم متتالي\n");
}

// Two days of six periods (day 1 is Monday, day 2 Tuesday). The judged assignment is ali's in G1;
// badr's in G2 always has a pair on each day, the last on Tuesday, so it is always the finding that
// shows how many assignments were judged.
struct TConsecutivePeriodsCase {
  const char* name;
  int sessionLen;
  int periods;
  TCells cells;
  const char* expected;
};

using StatisticsConsecutivePeriods = SchoolFixture;

// Quality is the share of judged assignments without a pair. With ali's pair on day 1 both judged
// ones have findings (0%), and with his lessons apart one of the two does (50%). When ali is not
// judged, badr's finding alone gives 0%.
TEST_F(StatisticsConsecutivePeriods, OneAssignmentBesideAnotherWithPairs) {
  const TConsecutivePeriodsCase cases[] = {
      {"a pair on day 1",
       1,
       4,
       {{1, 1}, {1, 2}, {2, 1}, {2, 3}},
       "حصتان متتاليتان لنفس المادة( الجودة 0%)\n"
       "  1- الشعبة G1 المادة math ،حصتان متتاليتان في يوم  الأثنين\n"
       "  2- الشعبة G2 المادة sci ،حصتان متتاليتان في يوم  الثلاثاء\n"},
      {"lessons apart on both days",
       1,
       4,
       {{1, 1}, {1, 3}, {2, 2}, {2, 5}},
       "حصتان متتاليتان لنفس المادة( الجودة 50%)\n"
       "  1- الشعبة G2 المادة sci ،حصتان متتاليتان في يوم  الثلاثاء\n"},
      {"a free day lets the subject have one lesson a day, so it is not judged",
       1,
       4,
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
       "حصتان متتاليتان لنفس المادة( الجودة 0%)\n"
       "  1- الشعبة G2 المادة sci ،حصتان متتاليتان في يوم  الثلاثاء\n"},
      {"double lessons are not judged",
       2,
       4,
       {{1, 1}, {2, 1}},
       "حصتان متتاليتان لنفس المادة( الجودة 0%)\n"
       "  1- الشعبة G2 المادة sci ،حصتان متتاليتان في يوم  الثلاثاء\n"},
  };
  for (const TConsecutivePeriodsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchool();
    SchoolBuilder b;
    b.Days(2, 6).Grade("G", 2).Subject("math", c.sessionLen).Subject("sci").Teacher("ali").Teacher("badr");
    PlaceAll(b, b.Assign("ali", "math", b.Section("G", 1), c.periods), c.cells);
    // badr has pairs on both days (periods 1-2 and 4-5), yet his single finding names Tuesday.
    PlaceAll(b, b.Assign("badr", "sci", b.Section("G", 2), 4), {{1, 1}, {1, 2}, {2, 4}, {2, 5}});
    EXPECT_EQ(Rendered(kConsecutivePeriods), c.expected);
  }
}

// Building the tree leaves a mark on each session: the two at day 1 periods 1 and 2 form a pair
// and carry 1, and the two at day 2 periods 1 and 3 are apart and carry 0.
TEST_F(StatisticsConsecutivePeriods, CountingMarksTheLessonsOfEachPair) {
  SchoolBuilder b;
  b.Days(2, 6).Grade("G", 1).Subject("math").Teacher("ali");
  tElement* e = b.Assign("ali", "math", b.Section("G", 1), 4);
  PlaceAll(b, e, {{1, 1}, {1, 2}, {2, 1}, {2, 3}});
  // Only the marks left on the sessions are wanted here, so the rendered text is dropped.
  Rendered(kConsecutivePeriods);
  std::vector<int> marks;
  for (const tHour* hour : e->MyHours()) marks.push_back(hour->ConsecutivePeriods());
  EXPECT_EQ(marks, (std::vector<int>{1, 1, 0, 0}));
}

}  // namespace
}  // namespace vantorel
