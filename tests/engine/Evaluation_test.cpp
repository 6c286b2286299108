// Measuring a timetable and the improvement pass.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/InternalError.h"
#include "engine/Evaluation.h"
#include "engine/Improve.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

// Starts from an all-zero TCounters and sets entry k to n for each pair; a later pair with the
// same k overwrites an earlier one.
TCounters Histogram(std::initializer_list<std::pair<int, int>> entries) {
  TCounters counters{};
  for (auto [k, n] : entries) counters[static_cast<size_t>(k)] = n;
  return counters;
}

// Entries are compared from top downward, and the first unequal entry decides. In the fourth case
// entry 7 lies above top 6, so the comparison starts lower: at entry 2, x has 1 against y's 2,
// giving -1.
TEST(CompareCountersTest, TheWorstCaseDecidesFirst) {
  struct TCase {
    const char* name;
    TCounters x;
    TCounters y;
    int top;
    int expected;
  };
  const TCase cases[] = {
      {"equal", Histogram({{3, 1}}), Histogram({{3, 1}}), 50, 0},
      {"fewer long blocks beat many short ones", Histogram({{3, 9}, {4, 0}}), Histogram({{4, 1}}), 50, -1},
      {"more at the top is worse", Histogram({{5, 1}}), Histogram({{4, 7}}), 50, 1},
      {"entries above top are not compared", Histogram({{7, 1}, {2, 1}}), Histogram({{2, 2}}), 6, -1},
      {"entry 0 counts", Histogram({{0, 2}}), Histogram({{0, 1}}), 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompareCounters(c.x, c.y, c.top), c.expected);
  }
}

// Setting 0 gives the distributed class, 1 the attached class, and any other value throws
// TInternalError. FAIL inside the try catches a call that returns without throwing.
TEST(CreateEvaluationTest, OneClassPerDistributionSetting) {
  auto distributed = CreateEvaluation(0);
  auto attached = CreateEvaluation(1);
  EXPECT_NE(dynamic_cast<TDistributedEvaluation*>(distributed.get()), nullptr);
  EXPECT_NE(dynamic_cast<TAttachedEvaluation*>(attached.get()), nullptr);
  EXPECT_EQ(distributed->AllowedConsecutivePeriods(), 0);
  EXPECT_EQ(attached->AllowedBlockLen(), 11);
  try {
    CreateEvaluation(2);
    FAIL() << "no error";
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "programming error: unknown evaluation type in CreateEvaluation function.");
  }
}

class EvaluationTest : public SchoolFixture {
 protected:
  // One day of `dayLen` periods; zaid teaches one period in each of `sections` sections and amal
  // two periods of art in one more section.
  void Build(int dayLen, int sections) {
    SchoolBuilder b;
    b.Days(1, dayLen).Grade("g1", sections + 1).Subject("math").Subject("art");
    b.Teacher("zaid").Teacher("amal");
    for (int k = 1; k <= sections; ++k) zaid.push_back(b.Assign("zaid", "math", b.Section("g1", k), 1));
    art = b.Assign("amal", "art", b.Section("g1", sections + 1), 2);
  }
  // Removes the element's lesson at index `which` and places it again on day 1 at period `lesson`.
  // The removal comes first, so the old cell is freed before the new one is taken.
  void Move(tElement* element, int which, int lesson) {
    tHour* hour = element->MyHours()[static_cast<size_t>(which)];
    hour->Delete();
    hour->SetHour(1, lesson);
  }

  ScriptedPort port;
  std::vector<tElement*> zaid;
  tElement* art = nullptr;
};

// zaid's longest block shrinks from 4 to 3 while amal's gap grows from one period (2) to two (2
// and 3). The distributed measure prefers the result, so the shorter block outweighs the longer
// gap.
TEST_F(EvaluationTest, DistributedAcceptsAShorterBlockDespiteATolerableWindow) {
  SchoolBuilder b;
  Build(6, 4);
  for (int k = 0; k < 4; ++k) b.Place(zaid[static_cast<size_t>(k)], 1, k + 1);  // block of 4
  b.Place(art, 1, 1);
  b.Place(art, 1, 3);  // window of 1
  TDistributedEvaluation before;
  before.Count();
  EXPECT_EQ(before.Blocks()[4], 1);
  EXPECT_EQ(before.LongestWindow()[1], 0);  // tolerated

  Move(zaid[3], 0, 6);  // block of 3, window of 1
  Move(art, 1, 4);      // amal's window grows to 2, still tolerated
  TDistributedEvaluation after;
  after.Count();
  EXPECT_TRUE(after.LessThan(before));
  EXPECT_FALSE(before.LessThan(after));
}

TEST_F(EvaluationTest, DistributedRefusesTradingABlockOfThreeForAWindowOfThree) {
  SchoolBuilder b;
  Build(6, 3);
  for (int k = 0; k < 3; ++k) b.Place(zaid[static_cast<size_t>(k)], 1, k + 1);
  TDistributedEvaluation before;
  before.Count();
  // zaid's free periods 3, 4 and 5 form a window of three. Neither evaluation is less than the
  // other, so the window of three weighs as much as the lost block of three.
  Move(zaid[2], 0, 6);  // periods 1, 2 and 6: block of 2, window of 3
  TDistributedEvaluation after;
  after.Count();
  EXPECT_EQ(after.LongestWindow()[3], 1);
  EXPECT_FALSE(after.LessThan(before));
  EXPECT_FALSE(before.LessThan(after));
}

// With zaid at periods 1 and 4, the gap of two periods leaves Windows all zero. Moving to period 5
// makes a gap of three, counted in entry 3, and the earlier timetable is less.
TEST_F(EvaluationTest, AttachedToleratesTwoWindowsAndCountsThree) {
  SchoolBuilder b;
  Build(6, 2);
  b.Place(zaid[0], 1, 1);
  b.Place(zaid[1], 1, 4);
  TAttachedEvaluation two;
  two.Count();
  EXPECT_EQ(two.Windows(), TCounters{});
  Move(zaid[1], 0, 5);
  TAttachedEvaluation three;
  three.Count();
  EXPECT_EQ(three.Windows()[3], 1);
  EXPECT_TRUE(two.LessThan(three));
}

// Lessons at periods 1 and 11 leave periods 2 to 10 empty: 9 a day, 54 over 6 days. That is more
// than the histogram holds, so it lands as one count in entry kCountersTop.
TEST_F(EvaluationTest, MeasuresBeyondTheHistogramCountInTheTopEntry) {
  SchoolBuilder b;
  b.Days(6, 11).Grade("g1", 1).Subject("math").Teacher("zaid");
  tElement* math = b.Assign("zaid", "math", b.Section("g1"), 12);
  for (int d = 1; d <= 6; ++d) {
    b.Place(math, d, 1);
    b.Place(math, d, 11);
  }
  TAttachedEvaluation evaluation;
  evaluation.Count();  // 9 windows a day, 54 in the week
  EXPECT_EQ(evaluation.Windows()[kCountersTop], 1);
}

// With zaid at periods 1 and 3, no move improves the measure. No beep is made, both lessons keep
// their periods, and Improving is cleared afterwards.
TEST_F(EvaluationTest, ImproveChangesNothingWhenNoMoveIsBetter) {
  SchoolBuilder b;
  Build(6, 2);
  b.Place(zaid[0], 1, 1);
  b.Place(zaid[1], 1, 3);
  const tHour* first = zaid[0]->MyHours().front();
  const tHour* second = zaid[1]->MyHours().front();
  ImproveTimetable();
  EXPECT_EQ(port.Beeps(), 0);
  EXPECT_EQ(std::make_tuple(first->Lesson(), second->Lesson()), std::make_tuple(1, 3));
  EXPECT_FALSE(Improving);
}

TEST_F(EvaluationTest, ImproveBreaksUpALongBlockAndLeavesLockedSessions) {
  SchoolBuilder b;
  Build(6, 4);
  // Only zaid's first lesson is locked (k == 0). The other three may be moved, so the block of
  // four can be broken up around period 1.
  for (int k = 0; k < 4; ++k) b.Place(zaid[static_cast<size_t>(k)], 1, k + 1, k == 0);
  TDistributedEvaluation before;
  before.Count();
  ImproveTimetable();
  TDistributedEvaluation after;
  after.Count();
  EXPECT_GT(port.Beeps(), 0);
  EXPECT_TRUE(after.LessThan(before));
  // Each element still has its one lesson placed, and the locked lesson stays at period 1.
  // BestEvaluation is reset to null once the pass ends.
  for (const tElement* element : zaid) EXPECT_EQ(element->DoneCount(), 1);
  const tHour* locked = zaid[0]->MyHours().front();
  EXPECT_TRUE(locked->locked());
  EXPECT_EQ(locked->Lesson(), 1);
  EXPECT_FALSE(Improving);
  EXPECT_EQ(BestEvaluation, nullptr);
}

}  // namespace
}  // namespace vantorel
