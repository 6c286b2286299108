// The teachers' derived cell states after AdjustTeacherSchedules.
#include <gtest/gtest.h>

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

class AdjustTeacherSchedulesTest : public SchoolFixture {
 protected:
  // Five days of six periods give each grid 30 cells.
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(5, 6).Subject("math").Subject("art").Teacher("zaid").Teacher("ali").Grade("g", 2);
    // Sessions that a lowered limit removes stay unplaced, so the adjustment alone is seen.
    ReplaceRemovedSessions = false;
  }
  void TearDown() override {
    // The global is restored before the fixture's own teardown, so later tests get the default
    // again.
    ReplaceRemovedSessions = true;
    SchoolFixture::TearDown();
  }
  tSection* s1() { return b.Section("g", 1); }
  tSection* s2() { return b.Section("g", 2); }
  tTeacher* zaid() { return b.TeacherNamed("zaid"); }
  tTeacher* ali() { return b.TeacherNamed("ali"); }
  // Days and periods count from 1. The count covers the whole week of a teacher's or a section's
  // grid.
  int CellsIn(const tTimeTable* grid, tStateValue state) {
    int n = 0;
    for (int d = 1; d <= school().DayCount(); ++d) {
      for (int p = 1; p <= school().DayLen(); ++p) n += grid->GetState(d, p) == state ? 1 : 0;
    }
    return n;
  }

  SchoolBuilder b;
};

TEST_F(AdjustTeacherSchedulesTest, NoPeriodLimitBlocksThePeriodUntilRaised) {
  tElement* e = b.Assign("zaid", "math", s1(), 3);
  b.Assign("ali", "art", s2(), 3);
  tHour* h = b.Place(e, 2, 1);
  // A limit of 0 at period 1 unplaces the lesson at (2, 1) and blocks that period on each of the 5
  // days, for zaid only.
  zaid()->SetMaxAtPeriod(1, 0);
  school().AdjustTeacherSchedules();
  EXPECT_FALSE(h->done());
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(zaid()->GetState(d, 1), tStateValue::noTeacherAtPeriod);
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noTeacherAtPeriod), 5);
  EXPECT_EQ(CellsIn(ali(), tStateValue::noTeacherAtPeriod), 0);

  zaid()->SetMaxAtPeriod(1, 1);
  school().AdjustTeacherSchedules();
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noTeacherAtPeriod), 0);
  // Once raised, no blocked cell is left, and all 30 cells are spc.
  EXPECT_EQ(CellsIn(zaid(), tStateValue::spc), 30);
}

TEST_F(AdjustTeacherSchedulesTest, NoDailyLimitBlocksTheDayButNotTheUsersBusyMarks) {
  tElement* e = b.Assign("zaid", "math", s1(), 3);
  zaid()->SetState(3, 2, tStateValue::TeacherBusy);
  tHour* h = b.Place(e, 3, 4);
  // Day 3 has 6 periods: the user's busy mark at (3, 2) stays, and the other 5 cells become
  // noTeacherOnDay.
  zaid()->SetMaxOnDay(3, 0);
  school().AdjustTeacherSchedules();
  EXPECT_FALSE(h->done());
  EXPECT_EQ(zaid()->GetState(3, 2), tStateValue::TeacherBusy);
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noTeacherOnDay), 5);

  zaid()->SetMaxOnDay(3, 4);
  school().AdjustTeacherSchedules();
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noTeacherOnDay), 0);
  EXPECT_EQ(zaid()->GetState(3, 2), tStateValue::TeacherBusy);
}

TEST_F(AdjustTeacherSchedulesTest, PeriodClosedToEverySubjectOfTheTeacher) {
  b.Assign("zaid", "math", s1(), 3);
  // Math may not be taught at period 4, and it is zaid's only subject, so that period closes on
  // all 5 days.
  b.SubjectNamed("math")->setMaxCounter(4, 0);
  school().AdjustTeacherSchedules();
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noSubjectAtPeriod), 5);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(zaid()->GetState(d, 4), tStateValue::noSubjectAtPeriod);

  // A second subject that may be taught then opens the period again.
  b.Assign("zaid", "art", s2(), 1);
  school().AdjustTeacherSchedules();
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noSubjectAtPeriod), 0);
}

TEST_F(AdjustTeacherSchedulesTest, TeacherWithoutSubjectsHasNoPeriodOpen) {
  school().AdjustTeacherSchedules();
  // A teacher with no assignment has no subject, so all 30 cells are closed.
  EXPECT_EQ(CellsIn(zaid(), tStateValue::noSubjectAtPeriod), 30);
}

TEST_F(AdjustTeacherSchedulesTest, ClosedSectionsGiveNoSectionAndLockedLessonsAllLocked) {
  b.Assign("zaid", "math", s1(), 3);
  tElement* aliThere = b.Assign("ali", "art", s1(), 3);
  s1()->SetState(2, 2, tStateValue::SectionClosed);
  tHour* h = b.Place(aliThere, 4, 3, /*locked=*/true);
  school().AdjustTeacherSchedules();
  EXPECT_EQ(zaid()->GetState(2, 2), tStateValue::noSection);
  EXPECT_EQ(zaid()->GetState(4, 3), tStateValue::AllLocked);
  EXPECT_EQ(zaid()->GetState(4, 4), tStateValue::spc);
  EXPECT_EQ(ali()->GetState(4, 3), tStateValue::Lock);  // his own lesson

  // Unlocking recomputes the cell at once: the teacher may be needed there again.
  h->SetLocked(false);
  EXPECT_EQ(zaid()->GetState(4, 3), tStateValue::spc);
  h->SetLocked(true);
  EXPECT_EQ(zaid()->GetState(4, 3), tStateValue::AllLocked);

  // A second, open section keeps the teacher available.
  b.Assign("zaid", "art", s2(), 1);
  // With s2 open at those times, zaid has somewhere to teach, and both cells return to spc.
  school().AdjustTeacherSchedules();
  EXPECT_EQ(zaid()->GetState(2, 2), tStateValue::spc);
  EXPECT_EQ(zaid()->GetState(4, 3), tStateValue::spc);
}

TEST_F(AdjustTeacherSchedulesTest, ClosingExtraPeriodsAdjustsTheTeachers) {
  // The grade has one section of 25 weekly periods. 30 cells less 25 periods leaves 5 extra cells,
  // and both modes close that many.
  b.Grade("short", 1, 25);
  b.Assign("zaid", "math", b.Section("short", 1), 3);
  // 30 cells for 25 weekly periods: either mode closes five cells, and the teacher whose only
  // section that is gets noSection there.
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    school().SchoolRec().SetCloseExtraPeriods(mode);
    EXPECT_EQ(CellsIn(b.Section("short", 1), tStateValue::SectionClosed), 5);
    EXPECT_EQ(CellsIn(zaid(), tStateValue::noSection), 5);
  }
}

}  // namespace
}  // namespace vantorel
