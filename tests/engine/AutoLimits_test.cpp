/*
 * Checks the limits the school works out by itself: the last-day thresholds, each teacher's
 * maximum per day and per period, and each subject's maximum per period. Each case builds a small
 * school with SchoolBuilder, runs one calculation on TestSchool, and compares the maxima, read day
 * by day or period by period through the two helpers, with tables worked out for that school.
 * Table-driven tests call ResetSchoolData before each case, so the teachers and grades of one case
 * do not add to the next.
 */
#include "engine/AutoLimits.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/DataValidation.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

const std::string kMath = "math";
const std::string kArabic = "arabic";

// One entry per day from day 1 to DayCount, so index 0 is day 1; a five-day week gives five
// entries.
std::vector<int> DailyMaxima(const tTeacher* teacher) {
  std::vector<int> maxima;
  for (int day = 1; day <= TestSchool().DayCount(); ++day) maxima.push_back(teacher->MaxOnDay(day));
  return maxima;
}

// One entry per period from 1 to DayLen, since a subject's maximum is kept per period of the day,
// not per day.
std::vector<int> SubjectMaxima(const tSubject* subject) {
  std::vector<int> maxima;
  for (int period = 1; period <= TestSchool().DayLen(); ++period) maxima.push_back(subject->MaxCounter(period));
  return maxima;
}

class AutoLimitsTest : public SchoolFixture {};

TEST_F(AutoLimitsTest, LastDayThresholdsFollowTheTeachersLoads) {
  struct Case {
    const char* name;
    int gradeTotal;
    int closeExtra;
    int sections;
    std::vector<int> loads;
    bool extraPeriods;
    int limit2;
  };
  const Case cases[] = {
      // Two sections need 8 last-day periods: 1 + 3 + 2 + 2 already at the first try.
      {"enough at once", 30, 0, 2, {12, 30, 18, 18}, true, 20},
      // Three sections need 12: the 18s move to the top class at 17, and the search ends at Limit1.
      {"never enough", 30, 0, 3, {12, 30, 18, 18}, true, 15},
      // A load past the table counts in the top class: 3 + 1 covers one section at once.
      {"load above the table", 30, 0, 1, {60, 12}, true, 20},
      {"no extra periods", 35, 0, 2, {12, 30}, false, 21},
      {"extra periods closed every day", 30, 1, 2, {12, 30}, true, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder b;
    // Days(5, 7) gives 35 periods a week. A grade total below 35 leaves extra periods, which is
    // why only the case with 35 reports none.
    b.Days(5, 7).Grade("6/", c.sections, c.gradeTotal);
    TestSchool().SchoolRec().SetCloseExtraPeriods(c.closeExtra);
    for (size_t i = 0; i < c.loads.size(); ++i) b.Teacher("t" + std::to_string(i), c.loads[i]);

    TestSchool().CalculateLimitsOnLastDay();

    EXPECT_EQ(TestSchool().ExtraPeriodsExist(), c.extraPeriods);
    // Limit1 and limit3 come out as 15 and 28 in every case; only limit2 follows the loads, the
    // sections and the extra periods.
    EXPECT_EQ(TestSchool().Limit1(), 15);
    EXPECT_EQ(TestSchool().limit2(), c.limit2);
    EXPECT_EQ(TestSchool().limit3(), 28);
  }
}

TEST_F(AutoLimitsTest, ShortLastDayCapsLightAndHeavyTeachers) {
  struct Case {
    const char* name;
    int closeExtra;
    std::vector<int> light;  // load 12
    std::vector<int> heavy;  // load 30
  };
  const Case cases[] = {
      {"closed on the last day", 0, {4, 3, 3, 3, 1}, {7, 7, 7, 7, 4}},
      {"closed every day: no cap", 1, {3, 3, 3, 3, 2}, {6, 6, 6, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder b;
    // The first grade leaves 5 of its 35 periods unused, so the last day is short.
    b.Days(5, 7).Subject(kMath).Grade("6/", 2, 30).Teacher("light", 12).Teacher("heavy", 30);
    for (const char* name : {"light", "heavy"}) b.TeacherNamed(name)->AddSubject(b.SubjectNamed(kMath));
    TestSchool().SchoolRec().SetCloseExtraPeriods(c.closeExtra);

    TestSchool().DoTeachersCalculation();

    // When the last day is closed short, each teacher's last-day maximum drops (1 and 4) and the
    // earlier days make up for it. When extra periods are closed every day, there is no such cap.
    EXPECT_EQ(DailyMaxima(b.TeacherNamed("light")), c.light);
    EXPECT_EQ(DailyMaxima(b.TeacherNamed("heavy")), c.heavy);
  }
}

TEST_F(AutoLimitsTest, RotationCarriesOnFromOneTeacherToTheNext) {
  SchoolBuilder b;
  b.Days(5, 7).Subject(kMath).Subject(kArabic).Grade("6/", 2, 35);
  b.Teacher("t1", 22).Teacher("t2", 22).Teacher("t3", 26);
  b.Assign("t1", kMath, b.Section("6/", 1), 22);
  b.Assign("t2", kMath, b.Section("6/", 2), 22);
  b.Assign("t3", kArabic, b.Section("6/", 1), 13);
  b.Assign("t3", kArabic, b.Section("6/", 2), 13);

  // Each calculation starts the rotation on day 1 again, so a second run changes nothing.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    TestSchool().DoTeachersCalculation();

    // t1 gets its extra periods on days 1 to 4; t2 carries on from day 4, t3 from day 2.
    EXPECT_EQ(DailyMaxima(b.TeacherNamed("t1")), (std::vector<int>{5, 5, 5, 5, 4}));
    EXPECT_EQ(DailyMaxima(b.TeacherNamed("t2")), (std::vector<int>{5, 5, 4, 5, 5}));
    EXPECT_EQ(DailyMaxima(b.TeacherNamed("t3")), (std::vector<int>{5, 6, 6, 6, 5}));
    // The per-period maximum stays 5 for every teacher in every period; only the per-day maxima
    // rotate.
    for (const tTeacher* teacher : TestSchool().Teachers()) {
      EXPECT_TRUE(teacher->CalculationDone());
      for (int period = 1; period <= 7; ++period) EXPECT_EQ(teacher->MaxAtPeriod(period), 5);
    }
  }
}

// Twelve locked lessons fill all four periods of days 1 to 3. The locked teacher's daily maxima
// equal those counts, are 0 on days 4 and 5, and the locked lessons stay placed.
TEST_F(AutoLimitsTest, FullyLockedTeacherKeepsHisLockedPeriodsPerDay) {
  SchoolBuilder b;
  b.Days(5, 4).Subject(kMath).Subject(kArabic).Grade("6/", 1, 20).Teacher("locked", 12).Teacher("other", 8);
  tElement* math = b.Assign("locked", kMath, b.Section("6/", 1), 12);
  b.Assign("other", kArabic, b.Section("6/", 1), 8);
  for (int day = 1; day <= 3; ++day)
    for (int period = 1; period <= 4; ++period) b.Place(math, day, period, true);

  TestSchool().DoTeachersCalculation();

  EXPECT_EQ(DailyMaxima(b.TeacherNamed("locked")), (std::vector<int>{4, 4, 4, 0, 0}));
  EXPECT_EQ(TestSchool().DonePeriodCount(), 12);
}

// The replacer lambda captures nothing, so it counts its calls through this global.
int gReplacerCalls = 0;

TEST_F(AutoLimitsTest, SessionsRemovedByTheCalculationStayUnplaced) {
  SchoolBuilder b;
  b.Days(5, 4).Subject(kMath).Grade("6/", 1, 20).Teacher("t1", 20);
  tElement* math = b.Assign("t1", kMath, b.Section("6/", 1), 20);
  // Day 5, period 4 is the last period of this 5-by-4 week; the calculation takes this unlocked
  // lesson off.
  tHour* placed = b.Place(math, 5, 4);
  gReplacerCalls = 0;
  SetSessionReplacer([](tHour*) { ++gReplacerCalls; });
  // The replacer is set before the calculation, so the checks below show it was passed over, not
  // missing.
  ASSERT_TRUE(ReplaceRemovedSessions);

  TestSchool().DoTeachersCalculation();

  // The removed lesson stays unplaced, the replacer is never called, and it is still set
  // afterwards.
  EXPECT_FALSE(placed->done());
  EXPECT_EQ(gReplacerCalls, 0);
  EXPECT_TRUE(ReplaceRemovedSessions);
}

TEST_F(AutoLimitsTest, SubjectMaximaFitTheirTeachers) {
  struct Case {
    const char* name;
    int days;
    bool busyEarly;  // the math teacher is busy in periods 1 and 2 every day
    std::vector<int> math;
  };
  const Case cases[] = {
      {"5 days: every maximum starts at 5 and suffices", 5, false, {5, 5, 5, 5}},
      // 5 is refused; the maxima rise one step at a time until they hold 12 periods.
      {"4 days: raised per element only", 4, false, {4, 4, 4, 3}},
      // The two usable periods can hold 8 periods at most: raising stops when nothing grows.
      {"4 days, teacher busy early: stops growing", 4, true, {2, 2, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder b;
    // Four periods a day, all filled by the grade: math takes 12, arabic the rest (8 in a five-day
    // week, 4 in a four-day week).
    b.Days(c.days, 4).Subject(kMath).Subject(kArabic).Grade("6/", 1, 4 * c.days);
    b.Teacher("m", 12).Teacher("a", 4 * c.days - 12);
    b.Assign("m", kMath, b.Section("6/", 1), 12);
    b.Assign("a", kArabic, b.Section("6/", 1), 4 * c.days - 12);
    tSubject* math = b.SubjectNamed(kMath);
    // Math starts at 2 in periods 1 to 3, and the calculation must raise these until math's 12
    // periods fit.
    for (int period = 1; period <= 3; ++period) math->setMaxCounter(period, 2);
    if (c.busyEarly) {
      for (int day = 1; day <= c.days; ++day)
        for (int period = 1; period <= 2; ++period)
          b.TeacherNamed("m")->SetState(day, period, tStateValue::TeacherBusy);
    }
    const std::vector<int> arabicBefore = SubjectMaxima(b.SubjectNamed(kArabic));

    TestSchool().DoSubjectsCalculation();

    EXPECT_EQ(SubjectMaxima(math), c.math);
    // Arabic is checked only in the four-day cases: raising math must leave the other subject's
    // maxima as they were.
    if (c.days == 4) {
      EXPECT_EQ(SubjectMaxima(b.SubjectNamed(kArabic)), arabicBefore);
    }
  }
}

}  // namespace
}  // namespace vantorel
