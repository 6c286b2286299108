/*
 * Tests the small helpers on whole numbers and on Arabic display text: rounded division and
 * percentages, the words for a count of periods, ordinals, weekday names, twelve-hour times, yes
 * and no, and a two-key sort of parallel arrays that starts at index 1. Most tests run a table of
 * cases in a loop. SCOPED_TRACE labels each check with its inputs, so a failure names the case
 * that broke.
 */
#include "base/Utils.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vantorel {
namespace {

TEST(UtilsTest, CeilDivAnswersZeroForNonPositiveArguments) {
  struct Case {
    int a, b, expected;
  };
  // Any zero or negative argument gives 0. Otherwise the quotient is rounded up: 7 / 3 = 2.33
  // gives 3, while 6 / 3 stays 2.
  const Case cases[] = {{0, 3, 0}, {-4, 3, 0}, {4, 0, 0}, {4, -2, 0}, {1, 3, 1}, {6, 3, 2}, {7, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    EXPECT_EQ(CeilDiv(c.a, c.b), c.expected);
  }
}

TEST(UtilsTest, PercentOfRoundsHalvesToEven) {
  struct Case {
    int a, b, expected;
  };
  // The result is 100 * a / b, rounded half to even. For example, 1 of 8 is 12.5, which goes down
  // to the even 12, and 3 of 8 is 37.5, which goes up to 38. A divisor of 0 gives 100 rather than
  // failing.
  const Case cases[] = {
      {5, 0, 100},   // nothing to divide by
      {1, 8, 12},    // 12.5 -> 12
      {3, 8, 38},    // 37.5 -> 38
      {1, 3, 33},    // 33.33
      {2, 3, 67},    // 66.67
      {1, 200, 0},   // 0.5 -> 0
      {3, 200, 2},   // 1.5 -> 2
      {-1, 8, -12},  // -12.5 -> -12
      {7, 7, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " of " << c.b);
    EXPECT_EQ(PercentOf(c.a, c.b), c.expected);
  }
}

TEST(UtilsTest, PeriodCountTextFollowsArabicNumberAgreement) {
  struct Case {
    int n;
    const char* expected;
  };
  // The expected strings are compared byte for byte, so the spaces before and after the words are
  // part of what the helper must produce. The cases also fix where the wording changes: counts 1
  // and 2 carry no digits, 3 to 10 share one form, and 11 upward and negatives share another.
  const Case cases[] = {
      {0, "0 حصة"},  {1, "  حصة"},  {2, "حصتان"},  {3, "3حصص "},  {9, "9حصص "},
      {10, "10حصص"}, {11, "11حصة"}, {25, "25حصة"}, {-1, "-1حصة"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(PeriodCountText(c.n), c.expected);
  }
}

TEST(UtilsTest, OrdinalTextNamesOneToTenAndDigitsOtherwise) {
  EXPECT_EQ(OrdinalText(1), "الأولى");
  EXPECT_EQ(OrdinalText(10), "العاشرة");
  EXPECT_EQ(OrdinalText(11), "11");
  EXPECT_EQ(OrdinalText(0), "0");
}

TEST(UtilsTest, WeekdayNameStartsAtTheSchoolsFirstDay) {
  // The second argument sets which name day 1 gets. With 2, day 1 is Sunday, day 5 is Thursday and
  // day 6 is Friday. With 3, day 1 is Monday.
  EXPECT_EQ(WeekdayName(1, 2), "الأحد");
  EXPECT_EQ(WeekdayName(5, 2), "الخميس");
  EXPECT_EQ(WeekdayName(6, 2), "الجمعة");  // wraps round the week
  EXPECT_EQ(WeekdayName(1, 3), "الأثنين");
}

TEST(UtilsTest, TimeTextUsesTwelveHourClock) {
  struct Case {
    int minutes;
    const char* expected;
  };
  // The input is minutes after midnight, shown on a twelve-hour clock with no AM or PM mark. For
  // example, 810 is 13:30 and prints as 01:30, and 720 is noon and prints as 12:00.
  const Case cases[] = {{450, "07:30"}, {750, "12:30"}, {810, "01:30"}, {720, "12:00"}, {65, "01:05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(TimeText(c.minutes), c.expected);
  }
}

TEST(UtilsTest, YesNoTextKeepsTheTrailingSpaceOfNo) {
  EXPECT_EQ(YesNoText(true), "نعم");
  EXPECT_EQ(YesNoText(false), "لا ");
}

TEST(UtilsTest, SortParallelArraysOrdersByBothKeysAndMovesItems) {
  // Index 0 is not part of the sort.
  std::vector<int> items = {99, 10, 20, 30, 40, 50};
  // Index 0 holds -5 in both key arrays. If it took part in the sort it would come first, so its
  // staying in place shows that the sort starts at index 1.
  std::vector<int> key1 = {-5, 3, 1, 3, 1, 2};
  std::vector<int> key2 = {-5, 2, 9, 1, 4, 0};
  // Positions 1 to 5 are ordered by key1, with key2 breaking ties, and the items move with their
  // keys. The pairs (3,2)10, (1,9)20, (3,1)30, (1,4)40, (2,0)50 become (1,4)40, (1,9)20, (2,0)50,
  // (3,1)30, (3,2)10.
  SortParallelArrays(items, key1, key2, 5);
  EXPECT_EQ(items, (std::vector<int>{99, 40, 20, 50, 30, 10}));
  EXPECT_EQ(key1, (std::vector<int>{-5, 1, 1, 2, 3, 3}));
  EXPECT_EQ(key2, (std::vector<int>{-5, 4, 9, 0, 1, 2}));
}

TEST(UtilsTest, SortParallelArraysLeavesShortAndSortedInputsAlone) {
  std::vector<int> items = {0, 7};
  std::vector<int> keys = {0, 1};
  // A count of 1 leaves one element to sort, so nothing moves. The same vector also serves as both
  // keys here.
  SortParallelArrays(items, keys, keys, 1);
  EXPECT_EQ(items, (std::vector<int>{0, 7}));

  std::vector<int> sortedItems = {0, 1, 2, 3};
  std::vector<int> k1 = {0, 1, 1, 2};
  std::vector<int> k2 = {0, 1, 2, 0};
  // The input is already in order by key1 and then key2, so the items must come back unchanged.
  SortParallelArrays(sortedItems, k1, k2, 3);
  EXPECT_EQ(sortedItems, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace vantorel
