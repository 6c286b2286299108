/*
 * Tests how a session (tHour) reports its element's data, builds its grid texts, locks, moves and
 * repairs itself, and checks teacher and subject limits and bell times. Every test gets its school
 * from the fixture's SchoolBuilder: five days of seven periods, math in two-period blocks, art,
 * teachers zaid and ali, and grade g with two sections. Assign yields an element whose hours are
 * read with GetMyHour. Place puts one of them on a given day and period and returns it.
 */
#include "model/Hour.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Element.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

// Each test gets its own builder. s1 and zaid fetch the first section of grade g and the teacher
// zaid from that builder.
class HourTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(5, 7).Subject("math", 2).Subject("art").Teacher("zaid").Teacher("ali").Grade("g", 2);
  }
  tSection* s1() { return b.Section("g", 1); }
  tTeacher* zaid() { return b.TeacherNamed("zaid"); }

  SchoolBuilder b;
};

TEST_F(HourTest, SessionCopiesItsElementsSubjectTeacherSectionAndGrade) {
  // The hour is read before it is placed, so Deep still holds kNotVisited. With a single section,
  // MultiSections is false.
  tHour* h = b.Assign("zaid", "art", s1(), 1)->GetMyHour(0);
  EXPECT_EQ(h->Subject(), b.SubjectNamed("art"));
  EXPECT_EQ(h->Teacher(), zaid());
  EXPECT_EQ(h->Section(), s1());
  EXPECT_EQ(h->Grade(), b.GradeNamed("g"));
  EXPECT_FALSE(h->MultiSections());
  EXPECT_EQ(h->Deep(), tHour::kNotVisited);
  EXPECT_EQ(h->TeacherName(), "zaid");
  EXPECT_EQ(h->SubjectName(), "art");
}

// Each sign is followed by a right-to-left mark, so that it stays before the code or name in a
// right-to-left cell even when that begins with a digit ("#2ب", not "2#ب").
TEST_F(HourTest, GridTextsCarryTheSessionMarkers) {
  tHour* single = b.Place(b.Assign("zaid", "art", s1(), 1), 1, 1);
  tHour* twin = b.Place(b.Assign("zaid", "math", b.Section("g", 2), 2), 2, 1);
  tHour* jointTwin = b.Place(b.AssignJoint({"ali", "zaid"}, "math", s1(), 2), 3, 1);
  struct Case {
    const char* what;
    tHour* hour;
    bool locked;
    std::string text;
  };
  // Locking adds # and its mark, and a two-period block adds @. The joint block shows its quoted
  // sign only while it is unlocked. Once locked, it shows @ then # instead.
  const Case cases[] = {
      {"single", single, false, "x"},
      {"locked single", single, true, "#\u200Fx"},
      {"two periods", twin, false, "@\u200Fx"},
      {"joint two periods", jointTwin, false, "@\u200F\"م\"x"},
      {"locked joint two periods", jointTwin, true, "@\u200F#\u200Fx"},
  };
  // Each case sets the lock itself, so no case depends on the one before it. After the loop,
  // single is left locked by its second case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.hour->SetLocked(c.locked);
    EXPECT_EQ(c.hour->Info("x"), c.text);
  }
  // single is still locked from the loop, so its subject and section texts carry the # sign too.
  EXPECT_EQ(single->InfoSubject(), "#\u200Fart");
  EXPECT_EQ(single->InfoSection(), "#\u200F" + s1()->code());
}

TEST_F(HourTest, StateValueOfAPlacedSession) {
  tHour* h = b.Place(b.Assign("zaid", "art", s1(), 1), 1, 1);
  EXPECT_EQ(h->StateValue(), tStateValue::single);
  h->SetLocked(true);
  EXPECT_EQ(h->StateValue(), tStateValue::Lock);
  // The lock also shows in the teacher's grid at the same cell, not only on the hour.
  EXPECT_EQ(zaid()->GetState(1, 1), tStateValue::Lock);
}

TEST_F(HourTest, OnlyAPlacedSessionCanBeLockedAndPlacingUnlocks) {
  tHour* h = b.Assign("zaid", "art", s1(), 1)->GetMyHour(0);
  // The hour is not placed yet, so this lock request is ignored.
  h->SetLocked(true);
  EXPECT_FALSE(h->locked());
  h->SetHour(1, 2);
  h->SetLocked(true);
  EXPECT_TRUE(h->locked());
  // Delete unplaces the hour and clears its lock with it.
  h->Delete();
  EXPECT_FALSE(h->locked());
  EXPECT_FALSE(h->done());
}

TEST_F(HourTest, PlacingAPlacedSessionMovesIt) {
  tElement* e = b.Assign("zaid", "math", s1(), 2);
  tHour* h = b.Place(e, 1, 1);
  // Math runs two periods. The block moves from periods 1-2 of day 1 to periods 3-4 of day 4, and
  // the element's done count stays at 1.
  h->SetHour(4, 3);
  EXPECT_EQ(e->DoneCount(), 1);
  EXPECT_EQ(zaid()->GetSessionTbl(1, 1), nullptr);
  EXPECT_EQ(s1()->GetSessionTbl(4, 4), h);
  EXPECT_EQ(h->Day(), 4);
  EXPECT_EQ(h->lesson(), 3);
}

TEST_F(HourTest, MatchRepairUnplacesASessionThatAGridLost) {
  tElement* e = b.Assign("zaid", "math", s1(), 2);
  tHour* h = b.Place(e, 1, 1);
  EXPECT_EQ(h->CountErrorMatch(), 0);
  // Clearing only the block's second cell in the teacher's grid is enough. The first count finds
  // the mismatch and unplaces the hour, which brings the done count to 0. The next count finds
  // nothing.
  zaid()->SetSessionTbl(1, 2, nullptr);
  EXPECT_EQ(h->CountErrorMatch(), 1);
  EXPECT_FALSE(h->done());
  EXPECT_EQ(e->DoneCount(), 0);
  EXPECT_EQ(h->CountErrorMatch(), 0);
}

TEST_F(HourTest, TeacherRoomOnTheDayAndAtThePeriod) {
  tElement* e = b.Assign("zaid", "art", s1(), 3);
  // Day 1 allows zaid two periods, and period 3 allows him one day. The first art session then
  // takes day 1, period 3.
  zaid()->SetMaxOnDay(1, 2);
  zaid()->SetMaxAtPeriod(3, 1);
  b.Place(e, 1, 3);
  tHour* next = e->GetMyHour(1);
  // On day 1 the limit of 2, minus the one placed, gives 1. Day 2 has no limit set here, so it
  // gives 7, the length of the day.
  EXPECT_EQ(next->teacherDayOk(1), 1);
  EXPECT_EQ(next->teacherDayOk(2), 7);
  // Period 3 is used up by the placed session. Period 2 gives 5, the number of days.
  EXPECT_EQ(next->teacherLessonOk(3), 0);
  EXPECT_EQ(next->teacherLessonOk(2), 5);
}

TEST_F(HourTest, SubjectLimitAtAPeriodCountsTheSectionsDays) {
  tSubject* art = b.SubjectNamed("art");
  art->setMaxCounter(2, 1);
  tElement* e = b.Assign("zaid", "art", s1(), 2);
  EXPECT_TRUE(e->GetMyHour(1)->SectionSubjectFreqOk(2));
  b.Place(e, 3, 2);
  // Art may take period 2 only once in the section's week. Once art sits at day 3, period 2,
  // another art session is refused period 2 but still fits period 1.
  EXPECT_FALSE(e->GetMyHour(1)->SectionSubjectFreqOk(2));
  EXPECT_TRUE(e->GetMyHour(1)->SectionSubjectFreqOk(1));
}

TEST_F(HourTest, StartAndEndTimesComeFromTheGradesBellSchedule) {
  tHour* h = b.Assign("zaid", "art", s1(), 1)->GetMyHour(0);
  EXPECT_EQ(h->StartTime(), -1);
  h->SetHour(1, 2);
  TTiming* timing = s1()->Timing();
  ASSERT_NE(timing, nullptr);
  int start = 0, end = 0;
  // A placed hour reads its times from its section's timing for its own period, here period 2.
  // Unplaced, it reads -1.
  timing->PeriodTime(2, start, end);
  EXPECT_EQ(h->StartTime(), start);
  EXPECT_EQ(h->EndTime(), end);
  EXPECT_LT(start, end);
}

}  // namespace
}  // namespace vantorel
