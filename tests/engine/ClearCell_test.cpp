// What clearing one cell does: the decision with its text, and carrying it out.
#include "model/ClearCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EditSchool.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/BackupHour.h"
#include "model/BusyMarks.h"
#include "model/Grade.h"
#include "model/Locks.h"
#include "model/SectionClosures.h"

namespace vantorel {
namespace {

using ClearCellTest = EditSchoolTest;
using K = TClearCellKind;
using S = tStateValue;

// Uses the school's first weekday, so the expected text names the same day the decision does.
std::string DayName(int day) { return WeekdayName(day, SchoolData().SchoolRec().FirstDay()); }

// Each case fixes the decision's kind and text for zaid's cell (2, 3) and the state left once
// ApplyClearCell has run.
TEST_F(ClearCellTest, ATeachersCellByWhatItHolds) {
  struct Case {
    const char* what;
    std::function<void()> arrange;  // prepares zaid's cell (2, 3)
    K kind;
    std::function<std::string()> text;
    S after;  // zaid's state at the cell once the decision is carried out
  } const cases[] = {
      {"free", [] {}, K::Nothing, [] { return std::string(); }, S::spc},
      {"busy", [this] { SetBusy(*zaid(), 2, 3); }, K::ClearMark, [] { return std::string(); }, S::spc},
      {"meeting", [this] { zaid()->SetState(2, 3, S::meeting); }, K::ClearMark, [] { return std::string(); }, S::spc},
      {"closed in an older file", [this] { zaid()->SetState(2, 3, S::SectionClosed); }, K::ClearMark,
       [] { return std::string(); }, S::spc},
      {"a duty", [this] { school().CreateBackupHour(2, 3, zaid()); }, K::ClearDuty, [] { return std::string(); },
       S::spc},
      {"a locked lesson", [this] { b.Place(math1, 2, 3, /*locked=*/true); }, K::LessonLocked,
       [] { return std::string(kClearLockedText); }, S::Lock},
      {"a lesson", [this] { b.Place(math2, 2, 3); }, K::AskRemoveLesson,
       [this] { return Format(kClearLessonQuestion, 3, DayName(2), "zaid", s2->code()); }, S::spc},
      {"a joint lesson names both teachers", [this] { b.Place(club2, 2, 3); }, K::AskRemoveLesson,
       [this] { return Format(kClearLessonQuestion, 3, DayName(2), club2->teacherName(), s2->code()); }, S::spc},
      {"no work at the period",
       [this] {
         zaid()->SetMaxAtPeriod(3, 0);
         school().AdjustTeacherSchedules();
       },
       K::Explained, [] { return Format(kNoTeacherAtPeriodText, "zaid", 3); }, S::noTeacherAtPeriod},
      {"no work on the day",
       [this] {
         zaid()->SetMaxOnDay(2, 0);
         school().AdjustTeacherSchedules();
       },
       K::Explained, [] { return Format(kNoTeacherOnDayText, "zaid", DayName(2)); }, S::noTeacherOnDay},
      {"every section closed",
       [this] {
         CloseSectionCell(*s1, 2, 3);
         CloseSectionCell(*s2, 2, 3);
       },
       K::Explained, [] { return std::string(kNoSectionText); }, S::noSection},
      {"every section locked",
       [this] {
         // lab2 is a two-period block, so starting it at period 2 also covers period 3; with art1
         // that locks every section at the cell.
         b.Place(art1, 2, 3, /*locked=*/true);
         b.Place(lab2, 2, 2, /*locked=*/true);
       },
       K::Explained, [] { return std::string(kAllLockedText); }, S::AllLocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSchoolData();
    Build();
    c.arrange();
    const TClearCell decision = ClearCell(*zaid(), 2, 3);
    EXPECT_EQ(decision.kind, c.kind);
    EXPECT_EQ(decision.text, c.text());
    // Taken before applying, so a removed lesson shows as one placed period fewer.
    const int placedBefore = school().DonePeriodCount();
    // Only a mark, a duty or an answered lesson question changes the grid; Nothing, LessonLocked
    // and Explained make ApplyClearCell return false and keep the state.
    const bool changes = c.kind == K::ClearMark || c.kind == K::ClearDuty || c.kind == K::AskRemoveLesson;
    EXPECT_EQ(ApplyClearCell(decision), changes);
    EXPECT_EQ(zaid()->GetState(2, 3), c.after);
    if (c.kind == K::AskRemoveLesson) {
      EXPECT_EQ(school().DonePeriodCount(), placedBefore - 1);
    }
    if (c.kind == K::ClearDuty) {
      // Clearing a duty leaves backup hour 0 in place with no teacher.
      EXPECT_EQ(school().GetBackupHour(0)->Teacher(), nullptr);
    }
    ExpectConsistent();
  }
}

TEST_F(ClearCellTest, TheSubjectsOfATeacherClosedByThemAreNamed) {
  // The only state this text answers is set by the limits of the teacher's subjects; the decision
  // reads the state as it stands.
  zaid()->SetState(4, 1, S::noSubjectAtPeriod);
  // The state is set by hand; the decision reads it as it stands, whatever the subjects' limits
  // say.
  const TClearCell decision = ClearCell(*zaid(), 4, 1);
  EXPECT_EQ(decision.kind, K::Explained);
  EXPECT_EQ(decision.text, Format(kNoSubjectAtPeriodText, zaid()->MySubjectsStr()));
  EXPECT_FALSE(ApplyClearCell(decision));
  EXPECT_EQ(zaid()->GetState(4, 1), S::noSubjectAtPeriod);
}

TEST_F(ClearCellTest, ASectionsCellOpensOrAsksForItsLesson) {
  CloseSectionCell(*s2, 1, 1);
  CloseSectionCell(*s1, 1, 1);
  ASSERT_EQ(huda()->GetState(1, 1), S::noSection);
  TClearCell decision = ClearCell(*s2, 1, 1);
  EXPECT_EQ(decision.kind, K::ClearMark);
  EXPECT_TRUE(ApplyClearCell(decision));
  EXPECT_EQ(s2->GetState(1, 1), S::spc);
  EXPECT_EQ(huda()->GetState(1, 1), S::spc) << "huda is needed there again";
  ExpectConsistent();

  tHour* lab = b.Place(lab2, 3, 4);  // periods 4 and 5
  // Period 5 lies inside the block started at period 4, so the question names period 4, the
  // lesson's first period.
  decision = ClearCell(*s2, 3, 5);
  EXPECT_EQ(decision.kind, K::AskRemoveLesson);
  EXPECT_EQ(decision.text, Format(kClearLessonQuestion, 4, DayName(3), "huda", s2->code()));
  EXPECT_TRUE(ApplyClearCell(decision));
  EXPECT_FALSE(lab->done());
  ExpectConsistent();

  // Once the lesson is gone the cell is free, and cells outside the week or the day also give
  // Nothing.
  EXPECT_EQ(ClearCell(*s2, 3, 5).kind, K::Nothing);
  EXPECT_EQ(ClearCell(*s2, 6, 1).kind, K::Nothing) << "beyond the school's week";
  EXPECT_EQ(ClearCell(*zaid(), 1, 7).kind, K::Nothing) << "beyond the school's day";
}

TEST_F(ClearCellTest, ASectionCellBeyondItsGradesDayStaysClosed) {
  school().SchoolRec().SetCloseExtraPeriods(2);
  b.GradeNamed("g")->SetTotalHours(25);
  b.GradeNamed("g")->SetGradeDayLen(5);
  // Period 6 lies past the grade's five-period day, so this closure, unlike the one at (1, 1), is
  // not offered for clearing.
  s1->OpenAllPeriods();  // closes the periods past the shorter day
  ASSERT_EQ(s1->GetState(2, 6), S::SectionClosed);
  const TClearCell decision = ClearCell(*s1, 2, 6);
  EXPECT_EQ(decision.kind, K::Nothing);
  EXPECT_FALSE(ApplyClearCell(decision));
  EXPECT_EQ(s1->GetState(2, 6), S::SectionClosed);
}

// ApplyClearCell checks the cell again: a lock set, or a lesson placed, after the decision was
// made turns the decision into no change at all.
TEST_F(ClearCellTest, AStaleDecisionChangesNothing) {
  tHour* lesson = b.Place(math1, 1, 1);
  const TClearCell remove = ClearCell(*s1, 1, 1);
  ASSERT_EQ(remove.kind, K::AskRemoveLesson);
  SetLocksInRect(*s1, {{1, 1}, {1, 1}}, true);  // locked while the question was open
  EXPECT_FALSE(ApplyClearCell(remove));
  EXPECT_TRUE(lesson->done());

  SetBusy(*amal(), 5, 5);
  const TClearCell mark = ClearCell(*amal(), 5, 5);
  ASSERT_EQ(mark.kind, K::ClearMark);
  ClearAllBusy();
  b.Place(art1, 5, 5);  // a lesson arrived in the meantime
  EXPECT_FALSE(ApplyClearCell(mark));
  EXPECT_EQ(amal()->GetState(5, 5), S::single);
  ExpectConsistent();
}

}  // namespace
}  // namespace vantorel
