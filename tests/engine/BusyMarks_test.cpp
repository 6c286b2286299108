// Busy marks set and cleared by hand on teachers' grids.
#include "model/BusyMarks.h"

#include <gtest/gtest.h>

#include <functional>

#include "EditSchool.h"

namespace vantorel {
namespace {

using BusyMarksTest = EditSchoolTest;
using S = tStateValue;

// Each case rebuilds the school, prepares zaid's cell (2, 3) and expects SetBusy to report one
// changed cell only when the cell ends as TeacherBusy; every other state is left as it was and the
// call reports zero.
TEST_F(BusyMarksTest, ABusyMarkGoesOnlyOnAFreeOrUnusedCell) {
  struct Case {
    const char* what;
    std::function<void()> arrange;  // prepares zaid's cell (2, 3)
    S after;
  } const cases[] = {
      {"free", [] {}, S::TeacherBusy},
      {"unused code", [this] { zaid()->SetState(2, 3, S::no); }, S::TeacherBusy},
      {"a lesson", [this] { b.Place(math1, 2, 3); }, S::single},
      {"no work at the period",
       [this] {
         // The period limit reaches the grid through AdjustTeacherSchedules, which gives the cell
         // noTeacherAtPeriod, a state SetBusy must not overwrite.
         zaid()->SetMaxAtPeriod(3, 0);
         school().AdjustTeacherSchedules();
       },
       S::noTeacherAtPeriod},
      {"closed in an older file", [this] { zaid()->SetState(2, 3, S::SectionClosed); }, S::SectionClosed},
      {"meeting", [this] { zaid()->SetState(2, 3, S::meeting); }, S::meeting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resetting and rebuilding before each case keeps the marks and lessons of one case from
    // carrying into the next.
    ResetSchoolData();
    Build();
    c.arrange();
    EXPECT_EQ(SetBusy(*zaid(), 2, 3), c.after == S::TeacherBusy ? 1 : 0);
    EXPECT_EQ(zaid()->GetState(2, 3), c.after);
    EXPECT_EQ(SetBusy(*zaid(), 2, 3), 0) << "a second time changes nothing";
    ExpectConsistent();
  }
}

TEST_F(BusyMarksTest, ADayOrAPeriodIsMarkedAroundLessonsAndLimits) {
  tHour* lesson = b.Place(math1, 2, 3);
  zaid()->SetMaxAtPeriod(5, 0);
  school().AdjustTeacherSchedules();
  // Day 2 has six periods; period 3 holds a lesson and period 5 has no work, so 6 - 2 = 4 cells
  // are marked.
  EXPECT_EQ(SetBusyAllDay(*zaid(), 2), 4);
  for (int p = 1; p <= 6; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(zaid()->GetState(2, p), p == 3 ? S::single : p == 5 ? S::noTeacherAtPeriod : S::TeacherBusy);
  }
  EXPECT_EQ(zaid()->GetState(1, 1), S::spc);
  EXPECT_EQ(zaid()->GetState(2, 7), S::spc) << "beyond the school's day";
  EXPECT_TRUE(lesson->done());

  // The week has five days and amal has nothing at period 4, so all five cells are marked.
  EXPECT_EQ(SetBusyAtPeriod(*amal(), 4), 5);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(amal()->GetState(d, 4), S::TeacherBusy) << d;
  EXPECT_EQ(amal()->GetState(6, 4), S::spc) << "beyond the school's week";
  ExpectConsistent();
}

TEST_F(BusyMarksTest, ClearingTouchesBusyMarksOnly) {
  for (tTeacher* teacher : {zaid(), amal()}) teacher->SetMaxOnDay(3, 0);
  school().AdjustTeacherSchedules();
  for (tTeacher* teacher : {zaid(), amal()}) {
    EXPECT_EQ(SetBusyAllDay(*teacher, 1), 6);
    // Five days at period 6, less day 1 (already busy) and day 3 (noTeacherOnDay), leaves 3.
    EXPECT_EQ(SetBusyAtPeriod(*teacher, 6), 3) << "day 1 is busy already, and day 3 is no work day";
  }
  b.Place(math1, 2, 2);

  EXPECT_EQ(ClearBusyOnDay(*zaid(), 1), 6);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(zaid()->GetState(1, p), S::spc) << p;
  EXPECT_EQ(zaid()->GetState(2, 6), S::TeacherBusy);

  // Zaid's remaining marks are period 6 on days 2, 4 and 5; math1 at (2, 2) and the no-work day 3
  // stay.
  EXPECT_EQ(ClearAllBusy(*zaid()), 3);
  EXPECT_EQ(amal()->GetState(2, 6), S::TeacherBusy) << "another teacher keeps his marks";
  EXPECT_EQ(zaid()->GetState(3, 2), S::noTeacherOnDay);
  EXPECT_EQ(zaid()->GetState(2, 2), S::single);

  // Without a teacher every teacher's marks go: amal's six on day 1 plus her three at period 6.
  EXPECT_EQ(ClearAllBusy(), 9);
  for (const tTeacher* teacher : school().Teachers())
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) EXPECT_NE(teacher->GetState(d, p), S::TeacherBusy);
  EXPECT_EQ(amal()->GetState(3, 2), S::noTeacherOnDay);
  ExpectConsistent();
}

TEST_F(BusyMarksTest, SectionsFollowWhetherAnyTeacherIsLeftForThem) {
  // The first section has only zaid's math and amal's art.
  SetBusy(*zaid(), 4, 2);
  EXPECT_EQ(s1->GetState(4, 2), S::spc);
  SetBusy(*amal(), 4, 2);
  // The section's cell turns svAllBusy only once both of its teachers are busy there.
  EXPECT_EQ(s1->GetState(4, 2), S::svAllBusy);
  ExpectConsistent();
  ClearBusyOnDay(*amal(), 4);
  EXPECT_EQ(s1->GetState(4, 2), S::spc);
  ExpectConsistent();
}

}  // namespace
}  // namespace vantorel
