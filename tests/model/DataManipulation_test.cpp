/*
 * Exercises the school-wide editing operations on a small timetable: deletions that cascade from
 * teachers, subjects, grades and sections down to their elements and sessions, changes to the
 * week's shape that unplace sessions, counts that pass from grade-subject entries and subjects to
 * elements, and the finders and period totals. Each test starts from the fixture's school, which
 * SchoolBuilder fills, then checks the school's lists, the elements and the per-cell grids of
 * sections and teachers. Placed sessions are read back from both sides, through GetSessionTbl on a
 * teacher or section and through done() on the session.
 */
#include "model/DataManipulation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/InternalError.h"
#include "model/Element.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

class DataManipulationTest : public SchoolFixture {
 protected:
  // The base fixture's SetUp runs first because every builder call below acts on school().
  void SetUp() override {
    SchoolFixture::SetUp();
    // Six days of eight periods; math has a block length of 2, so 4 weekly periods make two
    // sessions, while art's periods become one session each.
    b.Days(6, 8).Subject("math", 2).Subject("art").Teacher("zaid").Teacher("ali").Grade("g", 2);
  }
  // Sections are counted from 1 within grade "g".
  tSection* s1() { return b.Section("g", 1); }
  tSection* s2() { return b.Section("g", 2); }
  tTeacher* zaid() { return b.TeacherNamed("zaid"); }
  tTeacher* ali() { return b.TeacherNamed("ali"); }

  SchoolBuilder b;
};

TEST_F(DataManipulationTest, DeletingATeacherOfAJointElementLeavesItToTheOther) {
  // Three art sessions shared by both teachers, the first placed at day 1 period 1.
  tElement* joint = b.AssignJoint({"zaid", "ali"}, "art", s1(), 3);
  b.Place(joint, 1, 1);
  // One math session of two periods for zaid alone, in the other section.
  tElement* own = b.Assign("zaid", "math", s2(), 2);
  b.Place(own, 2, 1);

  delete zaid();
  // Only the joint element survives, because zaid's own element loses its only teacher.
  EXPECT_EQ(school().ElementCount(), 1);
  EXPECT_EQ(school().GetElement(0), joint);
  EXPECT_FALSE(joint->MultiTeachers());
  EXPECT_EQ(joint->teacher(), ali());
  EXPECT_EQ(joint->MyHoursCount(), 3);
  // The joint element's 3 sessions remain and the math session is gone.
  EXPECT_EQ(school().HourCount(), 3);
  // Only ali's art link remains.
  EXPECT_EQ(school().SpecialCount(), 1);
  EXPECT_EQ(s2()->GetSessionTbl(2, 1), nullptr);
  EXPECT_EQ(ali()->GetSessionTbl(1, 1), nullptr);  // the joint element was split anew
}

TEST_F(DataManipulationTest, DeletingASubjectOrAGradeFreesEverythingBelowIt) {
  b.Place(b.Assign("zaid", "math", s1(), 4), 1, 1);
  b.Place(b.Assign("ali", "art", s2(), 2), 1, 1);
  // The math element is freed together with its zaid-math link and the grade's math entry.
  delete b.SubjectNamed("math");
  EXPECT_EQ(school().ElementCount(), 1);
  EXPECT_EQ(school().SpecialCount(), 1);
  EXPECT_EQ(school().GradeSubjectCount(), 1);
  EXPECT_EQ(zaid()->GetSessionTbl(1, 1), nullptr);

  delete b.GradeNamed("g");
  EXPECT_EQ(school().SectionCount(), 0);
  // Freeing the grade removes both sections and, through them, the art element and its sessions.
  EXPECT_EQ(school().ElementCount(), 0);
  EXPECT_EQ(school().HourCount(), 0);
  EXPECT_EQ(school().GradeSubjectCount(), 0);
  EXPECT_EQ(ali()->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(school().SpecialCount(), 1);  // the teacher still teaches the subject
}

TEST_F(DataManipulationTest, DeletingALaterSectionOfASeveralSectionElementKeepsNoReferenceToIt) {
  // Several-section elements come only from older files; build one by hand.
  tElement* e = b.Assign("zaid", "art", s1(), 2);
  e->addUpSection(s2());
  EXPECT_TRUE(e->MultiSections());
  b.Place(e, 1, 1);
  // The placed session appears in the added section's grid as well.
  EXPECT_EQ(s2()->GetSessionTbl(1, 1), e->GetMyHour(0));
  EXPECT_EQ(school().TSF_TotalUnsharedPeriodsOf(s2()), 2);

  delete s2();
  EXPECT_EQ(school().ElementCount(), 1);
  // The element falls back to one section, and its sessions are rebuilt unplaced, which is why
  // zaid's cell is empty.
  EXPECT_FALSE(e->MultiSections());
  EXPECT_EQ(e->MyHoursCount(), 2);
  EXPECT_EQ(zaid()->GetSessionTbl(1, 1), nullptr);
  // Placing again shows that the rebuilt sessions book only the remaining section.
  b.Place(e, 2, 2);
  EXPECT_EQ(s1()->GetSessionTbl(2, 2), e->GetMyHour(0));
}

TEST_F(DataManipulationTest, FewerDaysUnplaceEverySessionOfTheLostDays) {
  tElement* e = b.Assign("zaid", "art", s1(), 3);
  tHour* kept = b.Place(e, 5, 1);
  // A locked session is unplaced too when its day disappears, and it loses the lock.
  tHour* lost = b.Place(e, 6, 1, /*locked=*/true);
  tHour* lost2 = b.Place(e, 6, 2);
  school().SetDayCount(5);
  EXPECT_EQ(school().DayCount(), 5);
  EXPECT_TRUE(kept->done());
  EXPECT_FALSE(lost->done());
  EXPECT_FALSE(lost->locked());
  EXPECT_FALSE(lost2->done());
  // Sessions are only unplaced, never freed: all 3 still exist.
  EXPECT_EQ(school().HourCount(), 3);
  EXPECT_EQ(zaid()->GetSessionTbl(6, 1), nullptr);
  EXPECT_EQ(e->DoneCount(), 1);
}

TEST_F(DataManipulationTest, ShorterDaysUnplaceSessionsThatReachPastTheNewEnd) {
  tHour* atEight = b.Place(b.Assign("zaid", "art", s1(), 1), 1, 8);
  // The four placements use different days and teachers so that none of them clashes in a
  // teacher's or section's grid.
  tHour* atSeven = b.Place(b.Assign("ali", "art", s2(), 1), 1, 7);
  // A math block of 2 at period 7 covers periods 7 and 8.
  tHour* twinAtSeven = b.Place(b.Assign("zaid", "math", s2(), 2), 2, 7);
  // A block at period 6 covers 6 and 7 and still fits in a 7-period day.
  tHour* twinAtSix = b.Place(b.Assign("ali", "math", s1(), 2), 2, 6);
  school().SetDayLen(7);
  EXPECT_FALSE(atEight->done());
  EXPECT_TRUE(atSeven->done());
  EXPECT_FALSE(twinAtSeven->done());  // its second period no longer exists
  EXPECT_TRUE(twinAtSix->done());
  for (TTiming* timing : school().Timings()) EXPECT_EQ(timing->PeriodCount(), 7);
}

TEST_F(DataManipulationTest, LongerDaysOnlyLengthenTheBellSchedules) {
  tHour* h = b.Place(b.Assign("zaid", "art", s1(), 1), 1, 8);
  school().SetDayLen(9);
  EXPECT_TRUE(h->done());
  for (TTiming* timing : school().Timings()) EXPECT_EQ(timing->PeriodCount(), 9);
}

TEST_F(DataManipulationTest, RequiredBackupsSetEveryTeachersMaximum) {
  // The school-level value is copied to every teacher's maximum.
  school().SchoolRec().SetRequiredBackups(2);
  EXPECT_EQ(zaid()->MaxBackups(), 2);
  EXPECT_EQ(ali()->MaxBackups(), 2);
}

TEST_F(DataManipulationTest, GradeSubjectPeriodCountReachesTheElements) {
  tElement* e1 = b.Assign("zaid", "math", s1(), 4);
  tElement* e2 = b.Assign("ali", "math", s2(), 4);
  b.Place(e1, 1, 1);
  tGradeSubject* gs = school().FindGradeSubject(b.GradeNamed("g"), b.SubjectNamed("math"));
  ASSERT_NE(gs, nullptr);
  // Both math elements of the grade take the new count, and their sessions are rebuilt, so the
  // placed one is lost.
  gs->SetPeriodCount(3);
  EXPECT_EQ(e1->PeriodCount(), 3);
  EXPECT_EQ(e2->PeriodCount(), 3);
  EXPECT_EQ(e1->DoneCount(), 0);
  EXPECT_EQ(zaid()->GetSessionTbl(1, 1), nullptr);

  // A count of zero frees the matching elements and their sessions.
  gs->SetPeriodCount(0);
  EXPECT_EQ(school().ElementCount(), 0);
  EXPECT_EQ(school().HourCount(), 0);
}

TEST_F(DataManipulationTest, SubjectBlockLengthReachesItsElements) {
  tElement* e = b.Assign("zaid", "math", s1(), 4);
  tElement* other = b.Assign("ali", "art", s2(), 2);
  // Four periods in blocks of 1 give 4 sessions; the art element is left alone.
  b.SubjectNamed("math")->SetSessionLen(1);
  EXPECT_EQ(e->SessionLen(), 1);
  EXPECT_EQ(e->MyHoursCount(), 4);
  EXPECT_EQ(other->MyHoursCount(), 2);
}

TEST_F(DataManipulationTest, TurningSharingOffFreesTheJointElementsOnly) {
  b.SubjectNamed("art")->Setshared(true);
  tElement* joint = b.AssignJoint({"zaid", "ali"}, "art", s1(), 2);
  tElement* single = b.Assign("zaid", "art", s2(), 2);
  (void)joint;
  // Only elements with more than one teacher are freed; the single-teacher art element remains.
  b.SubjectNamed("art")->Setshared(false);
  EXPECT_EQ(school().ElementCount(), 1);
  EXPECT_EQ(school().GetElement(0), single);
}

TEST_F(DataManipulationTest, SectionCodesAreGeneratedAgainFromTheirPositions) {
  s1()->SetCode("old");
  s2()->SetCode("old");
  // Each code is rebuilt from the grade's code followed by the section's position, overwriting the
  // custom value.
  school().SchoolRec_AfterSectionCodeChanged();
  EXPECT_EQ(s1()->customCode(), "g1");
  EXPECT_EQ(s2()->customCode(), "g2");
}

TEST_F(DataManipulationTest, ClearAllKeepsLockedSessions) {
  tElement* e = b.Assign("zaid", "art", s1(), 3);
  tHour* loose = b.Place(e, 1, 1);
  tHour* locked = b.Place(e, 1, 2, /*locked=*/true);
  school().ClearAll();
  EXPECT_FALSE(loose->done());
  EXPECT_TRUE(locked->done());
  // Of the 3 periods only the locked one stays placed, leaving 2 to place.
  EXPECT_EQ(school().DonePeriodCount(), 1);
  EXPECT_EQ(school().RemainPeriodCount(), 2);
}

TEST_F(DataManipulationTest, ClosingACellForTheWholeSchoolTakesItsLessonsOut) {
  tHour* h = b.Place(b.Assign("zaid", "art", s1(), 1), 2, 3, /*locked=*/true);
  // Closing a cell for every section also unplaces a locked session that sits there.
  school().CloseAllSections(2, 3);
  EXPECT_FALSE(h->done());
  EXPECT_EQ(s1()->GetState(2, 3), tStateValue::SectionClosed);
  EXPECT_EQ(s2()->GetState(2, 3), tStateValue::SectionClosed);
  EXPECT_EQ(zaid()->GetSessionTbl(2, 3), nullptr);
}

TEST_F(DataManipulationTest, CeilingAndFloorOfTeacherLimits) {
  zaid()->SetMaxOnDay(1, 3);
  ali()->SetMaxOnDay(1, 6);
  // A ceiling lowers only limits above it: zaid's 3 stays, ali's 6 becomes 4.
  school().CeilMaxOnDay(1, 4);
  EXPECT_EQ(zaid()->MaxOnDay(1), 3);
  EXPECT_EQ(ali()->MaxOnDay(1), 4);
  // A floor raises only limits below it: zaid's 3 becomes 4.
  school().FloorMaxOnDay(1, 4);
  EXPECT_EQ(zaid()->MaxOnDay(1), 4);

  zaid()->SetMaxAtPeriod(2, 1);
  // The period ceiling leaves zaid's 1 and brings ali to 3.
  school().CeilMaxAtPeriod(2, 3);
  EXPECT_EQ(ali()->MaxAtPeriod(2), 3);
  EXPECT_EQ(zaid()->MaxAtPeriod(2), 1);
  // The period floor raises zaid's 1 to 2 and leaves ali's 3.
  school().FloorMaxAtPeriod(2, 2);
  EXPECT_EQ(zaid()->MaxAtPeriod(2), 2);
  EXPECT_EQ(ali()->MaxAtPeriod(2), 3);
}

TEST_F(DataManipulationTest, EmptyFreesEverythingAndResetsTheState) {
  b.Place(b.AssignJoint({"zaid", "ali"}, "art", s1(), 2), 1, 1);
  b.Place(b.Assign("zaid", "math", s2(), 4), 2, 1, /*locked=*/true);
  // A backup entry is made so that the backup list is not empty before the reset.
  school().CreateBackupHour(1, 1, ali());
  school().SetMustCheckData(true);
  ReplaceRemovedSessions = false;
  school().SchoolRec().SetName("x");

  school().Empty();
  // Every data list from subjects through backups must be empty after the reset.
  for (int list = TDataList::kSubjects; list <= TDataList::kBackups; ++list) {
    SCOPED_TRACE(list);
    EXPECT_EQ(school().ItemCount(list), 0);
  }
  EXPECT_FALSE(school().MustCheckData());
  EXPECT_FALSE(DataModified);
  EXPECT_TRUE(ReplaceRemovedSessions);
  EXPECT_EQ(school().SchoolRec().name(), "");
  // Empty also brings back the default week of 5 days of 7 periods.
  EXPECT_EQ(school().DayCount(), 5);
  EXPECT_EQ(school().DayLen(), 7);
}

TEST_F(DataManipulationTest, FindersAndTheirRangeErrors) {
  tElement* e = b.Assign("zaid", "math", s1(), 4);
  tElement* art = b.Assign("zaid", "art", s2(), 2);
  // The joint art element reuses zaid's existing art link, so zaid still has only 2 links.
  tElement* joint = b.AssignJoint({"ali", "zaid"}, "art", s1(), 1);
  tSpecial* zaidArt = school().FindSpecial(zaid(), b.SubjectNamed("art"));
  EXPECT_EQ(school().FindSpecial(ali(), b.SubjectNamed("math")), nullptr);
  EXPECT_EQ(school().FindElement(s1(), b.SubjectNamed("math")), e);
  EXPECT_EQ(school().FindElement(s2(), b.SubjectNamed("art")), art);
  // zaid's links are indexed in creation order: math at 0, art at 1.
  EXPECT_EQ(school().SpecialsOf(zaid(), 1), zaidArt);
  EXPECT_EQ(school().SpecialCountOf(zaid()), 2);
  // zaid's elements in creation order are e, art and joint, so index 2 is the joint one.
  EXPECT_EQ(school().ElementsOf(zaid(), 2), joint);
  EXPECT_EQ(school().ElementsOf(s1(), 1), joint);
  EXPECT_EQ(school().ElementsOf(zaidArt, 0), art);
  EXPECT_EQ(school().ElementCountOf(zaid()), 3);
  EXPECT_EQ(school().ElementCountOf(s2()), 1);
  EXPECT_EQ(school().ElementCountOf(zaidArt), 2);
  // Elements are counted through sections, so the grade itself reports none.
  EXPECT_EQ(school().ElementCountOf(b.GradeNamed("g")), 0);
  // ali teaches section 1 only through the joint element.
  EXPECT_TRUE(school().TeachesSection(ali(), s1()));
  EXPECT_FALSE(school().TeachesSection(ali(), s2()));

  try {
    // ali has a single link, so index 1 is out of range and raises TInternalError with this exact
    // text.
    school().SpecialsOf(ali(), 1);
    FAIL() << "no error";
  } catch (const TInternalError& err) {
    EXPECT_STREQ(err.what(), "p- special index out of range! in TDataManipulation.SpecialsOf method");
  }
  try {
    // Section 2 has one element; the error text shows that the lookup goes through the section's
    // timetable.
    school().ElementsOf(s2(), 1);
    FAIL() << "no error";
  } catch (const TInternalError& err) {
    EXPECT_STREQ(err.what(), "p- element index out of range! in tTimeTable.GetMyElement method");
  }
}

TEST_F(DataManipulationTest, PeriodTotals) {
  b.SubjectNamed("art")->Setshared(true);
  b.Assign("zaid", "math", s1(), 4);
  b.AssignJoint({"zaid", "ali"}, "art", s1(), 2);
  tElement* e = b.Assign("ali", "math", s2(), 4);
  b.Place(e, 1, 1);
  const TGrade* g = b.GradeNamed("g");
  // zaid has 4 math plus 2 joint art periods; ali has 2 joint art plus 4 math.
  EXPECT_EQ(school().TotalPeriodsOf(zaid()), 6);
  EXPECT_EQ(school().TotalPeriodsOf(ali()), 6);
  // Grade totals add the grade's entries once each (math 4 plus art 2), not once per section.
  EXPECT_EQ(school().TotalPeriodsOf(g), 6);
  EXPECT_EQ(school().GSF_TotalSharedPeriodsOf(g), 2);
  EXPECT_EQ(school().GSF_TotalUnsharedPeriodsOf(g), 4);
  EXPECT_EQ(school().TSF_TotalSharedPeriodsOf(s1()), 2);
  EXPECT_EQ(school().TSF_TotalUnsharedPeriodsOf(s1()), 4);
  EXPECT_EQ(school().TSF_TotalUnsharedPeriodsOf(school().FindSpecial(ali(), b.SubjectNamed("math"))), 4);
  // The school total adds the elements: 4 + 2 + 4 = 10.
  EXPECT_EQ(school().TotalPeriodCount(), 10);
  // The one placed math session covers 2 periods, leaving 8 of the 10.
  EXPECT_EQ(school().DonePeriodCount(), 2);
  EXPECT_EQ(school().RemainPeriodCount(), 8);
  // 6 days times 8 periods.
  EXPECT_EQ(school().WeeklyHours(), 48);
  EXPECT_EQ(school().NumOfSections(g), 2);
  EXPECT_EQ(school().PeriodCountStr(e), "4");
  // Element 1 is the joint shared art element, whose text differs from the plain count.
  EXPECT_EQ(school().PeriodCountStr(school().GetElement(1)), "م2");
  EXPECT_EQ(school().FindSpecial(zaid(), b.SubjectNamed("math"))->SumHours(), 4);
}

TEST_F(DataManipulationTest, PeriodCountOfAGradeAndSubject) {
  TGrade* g = b.GradeNamed("g");
  tSubject* art = b.SubjectNamed("art");
  EXPECT_EQ(school().GetPeriodCountOf(g, art), 0);
  // Setting zero where no entry exists creates none.
  school().SetPeriodCountOf(g, art, 0);
  EXPECT_EQ(school().GradeSubjectCount(), 0);
  school().SetPeriodCountOf(g, art, 3);
  EXPECT_EQ(school().GetPeriodCountOf(g, art), 3);
  // With one entry for the grade, the lookup by grade alone finds that same entry.
  EXPECT_EQ(school().FindGradeSubject(g), school().FindGradeSubject(g, art));
  b.Assign("zaid", "art", s1(), 3);
  // Setting zero on an existing entry removes it and frees its element.
  school().SetPeriodCountOf(g, art, 0);
  EXPECT_EQ(school().GradeSubjectCount(), 0);
  EXPECT_EQ(school().ElementCount(), 0);
}

TEST_F(DataManipulationTest, SubjectsOfAGroupAreCounted) {
  b.SubjectNamed("math")->SetGroupNo(3);
  b.SubjectNamed("art")->SetGroupNo(3);
  EXPECT_EQ(school().SubjectCountOfGroup(3), 2);
  EXPECT_EQ(school().SubjectCountOfGroup(1), 0);
}

TEST_F(DataManipulationTest, ReplacingTheSchoolFreesPlacedSessionsCleanly) {
  b.Place(b.AssignJoint({"zaid", "ali"}, "math", s1(), 4), 1, 1, /*locked=*/true);
  b.Place(b.Assign("ali", "art", s2(), 2), 2, 2);
  // Replacing the school tears down every record while sessions are still placed and locked.
  ResetSchoolData();  // the sanitizers catch any use of a freed record during the teardown
  EXPECT_EQ(TestSchool().HourCount(), 0);
}

TEST_F(DataManipulationTest, FirstGradeUsingABellScheduleFollowsTheGradeList) {
  TTiming* first = school().GetTiming(0);
  TTiming* second = school().CreateTiming();
  // A newly created schedule is used by no grade yet.
  EXPECT_EQ(school().FirstGradeUsing(second), nullptr);
  b.Grade("h", 1).Grade("k", 1);
  b.GradeNamed("k")->SetTiming(second);
  b.GradeNamed("h")->SetTiming(second);
  // The grade list is scanned in order, so "h" wins although "k" took the schedule first.
  EXPECT_EQ(school().FirstGradeUsing(second), b.GradeNamed("h"));
  // The first schedule was made with grade "g", which still uses it.
  EXPECT_EQ(school().FirstGradeUsing(first), b.GradeNamed("g"));
}

}  // namespace
}  // namespace vantorel
