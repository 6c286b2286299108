// Closing section cells by hand, and the school-wide closings with the count of locked lessons they
// would take out.
#include "model/SectionClosures.h"

#include <gtest/gtest.h>

#include "EditSchool.h"
#include "model/BusyMarks.h"
#include "model/Grade.h"

namespace vantorel {
namespace {

using SectionClosuresTest = EditSchoolTest;
using S = tStateValue;

TEST_F(SectionClosuresTest, OnlyAFreeCellOfASectionCloses) {
  b.Place(math1, 1, 2);
  s1->SetState(1, 3, S::SectionClosed);
  SetBusy(*zaid(), 1, 4);
  SetBusy(*amal(), 1, 4);
  // zaid and amal both marked busy at (1, 4) show in the section's cell as svAllBusy, so that
  // period is neither free nor closed.
  ASSERT_EQ(s1->GetState(1, 4), S::svAllBusy);
  // Period 1 is the only free cell of day 1 here; the lesson at 2, the closure at 3 and the
  // all-busy cell at 4 refuse and keep their state.
  struct Case {
    int period;
    bool closes;
    S after;
  } const cases[] = {
      {1, true, S::SectionClosed}, {2, false, S::single}, {3, false, S::SectionClosed}, {4, false, S::svAllBusy}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    EXPECT_EQ(CloseSectionCell(*s1, 1, c.period), c.closes);
    EXPECT_EQ(s1->GetState(1, c.period), c.after);
  }
  ExpectConsistent();
}

TEST_F(SectionClosuresTest, ATeacherWithEverySectionClosedIsMarkedAndFreedAgain) {
  // amal teaches the first section (art) and the second (the joint club).
  EXPECT_TRUE(CloseSectionCell(*s1, 3, 5));
  EXPECT_EQ(amal()->GetState(3, 5), S::spc);
  EXPECT_TRUE(CloseSectionCell(*s2, 3, 5));
  EXPECT_EQ(amal()->GetState(3, 5), S::noSection);
  EXPECT_EQ(huda()->GetState(3, 5), S::noSection);
  ExpectConsistent();
}

// Closing period 3 of s2 takes out math2 at (1, 3), the locked math2 at (4, 3) and the lab block
// that starts at (2, 2) and reaches period 3; math2 at (1, 4) and math1 in s1 stay placed.
TEST_F(SectionClosuresTest, ClosingAPeriodTakesItsLessonsOutOnEveryDay) {
  b.Place(math2, 1, 3);
  b.Place(math2, 4, 3, /*locked=*/true);
  tHour* lab = b.Place(lab2, 2, 2);  // periods 2 and 3
  tHour* elsewhere = b.Place(math2, 1, 4);
  tHour* otherSection = b.Place(math1, 5, 3);
  // Only locked lessons are counted: one in s2 at period 3, none in s1.
  EXPECT_EQ(LockedLessonsAtPeriod(*s2, 3), 1);
  EXPECT_EQ(LockedLessonsAtPeriod(*s1, 3), 0);

  // The result counts every lesson taken out, locked or not: 3 here.
  EXPECT_EQ(CloseSectionAtPeriod(*s2, 3), 3);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(s2->GetState(d, 3), S::SectionClosed) << d;
  EXPECT_FALSE(lab->done());
  // The block leaves as a whole, so its first period at (2, 2) is free again even though that
  // period stays open.
  EXPECT_EQ(s2->GetState(2, 2), S::spc) << "the whole block left";
  EXPECT_EQ(huda()->GetSessionTbl(2, 2), nullptr);
  EXPECT_TRUE(elsewhere->done());
  EXPECT_TRUE(otherSection->done());
  EXPECT_EQ(math2->RemainPeriodCount(), 3);
  EXPECT_EQ(lab2->RemainPeriodCount(), 4);
  EXPECT_EQ(huda()->GetState(4, 3), S::noSection) << "huda teaches only the closed section";
  ExpectConsistent();
}

// The locked math1 at (2, 3) and the lab block from (2, 2) both cover (2, 3), giving 2; art1 at
// (2, 4) does not.
TEST_F(SectionClosuresTest, ClosingACellForTheWholeSchoolKeepsTheGridsAgreeing) {
  b.Place(math1, 2, 3, /*locked=*/true);
  b.Place(lab2, 2, 2, /*locked=*/true);  // reaches period 3 too
  b.Place(art1, 2, 4, /*locked=*/true);
  EXPECT_EQ(LockedLessonsAtSchoolCell(2, 3), 2);
  school().CloseAllSections(2, 3);
  // Only art1 stays placed, so the school-wide closing takes out locked lessons too.
  EXPECT_EQ(school().DonePeriodCount(), 1);
  for (const tTeacher* teacher : school().Teachers()) EXPECT_EQ(teacher->GetState(2, 3), S::noSection);
  ExpectConsistent();
}

// A total of 28 hours in 30 cells gives each section two extra cells; where they lie depends on
// whether they are taken on the last day or one on each day from the week's end.
TEST_F(SectionClosuresTest, ExtraPeriodsCountTheLockedLessonsTheyWouldTakeOut) {
  school().SchoolRec().SetCloseExtraPeriods(2);
  b.GradeNamed("g")->SetTotalHours(28);  // two of the 30 cells are extra
  tHour* lastDay = b.Place(math1, 5, 5, /*locked=*/true);
  tHour* everyDay = b.Place(math2, 4, 6, /*locked=*/true);
  b.Place(art1, 4, 6, /*locked=*/true);
  b.Place(art1, 5, 6);  // unlocked: counted by neither
  struct Case {
    bool everyDay;
    int locked;
  } const cases[] = {{false, 1}, {true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.everyDay);
    EXPECT_EQ(LockedLessonsOnExtraCells(c.everyDay), c.locked);
  }
  EXPECT_EQ(s1->ExtraCellsEveryDay(), (std::vector<TDayPeriod>{{5, 6}, {4, 6}}));
  EXPECT_EQ(s1->ExtraCellsOnLastDay(), (std::vector<TDayPeriod>{{5, 6}, {5, 5}}));

  school().CloseExtraOnLastDay();
  EXPECT_FALSE(lastDay->done());
  EXPECT_TRUE(everyDay->done());
  EXPECT_EQ(s2->GetState(5, 5), S::SectionClosed);
  ExpectConsistent();

  // Switching to every-day closing reopens (5, 5) and closes (4, 6), which takes everyDay out.
  school().CloseExtraEveryDay();
  EXPECT_FALSE(everyDay->done());
  EXPECT_EQ(s2->GetState(5, 5), S::spc);
  EXPECT_EQ(s2->GetState(4, 6), S::SectionClosed);
  ExpectConsistent();

  school().OpenAllPeriods();
  for (const tSection* section : school().Sections())
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) EXPECT_EQ(section->GetState(d, p), S::spc);
  ExpectConsistent();
}

// A closure moves only when the source cell is closed and the target is free; lessons and other
// closures at the target refuse it.
TEST_F(SectionClosuresTest, AClosureMovesOnlyFromAClosedCellToAFreeOne) {
  struct Case {
    const char* name;
    int fromPeriod, toPeriod;
    bool moves;
  } const cases[] = {
      {"to a free cell", 1, 3, true},
      {"onto a lesson", 1, 2, false},
      {"onto another closure", 1, 4, false},
      {"from a free cell", 5, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    Build();
    b.Place(math2, 1, 2);
    ASSERT_TRUE(CloseSectionCell(*s2, 1, 1));
    ASSERT_TRUE(CloseSectionCell(*s2, 1, 4));
    ASSERT_TRUE(CloseSectionCell(*s1, 1, 1));  // amal's sections both closed at the source
    // The states are read first so that a refused move can be checked to leave both cells as they
    // were.
    const S source = s2->GetState(1, c.fromPeriod);
    const S target = s2->GetState(1, c.toPeriod);
    EXPECT_EQ(MoveSectionClosure(*s2, 1, c.fromPeriod, 1, c.toPeriod), c.moves);
    EXPECT_EQ(s2->GetState(1, c.fromPeriod), c.moves ? S::spc : source);
    EXPECT_EQ(s2->GetState(1, c.toPeriod), c.moves ? S::SectionClosed : target);
    EXPECT_EQ(amal()->GetState(1, 1), c.moves ? S::spc : S::noSection);
    ExpectConsistent();
  }
}

}  // namespace
}  // namespace vantorel
