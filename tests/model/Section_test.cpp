/*
 * Tests section timetables: which cells close for extra periods under the school's mode, and
 * reopening and closing past the grade's day. It also covers closing a cell that holds a session,
 * limits on a new section, grade assignment, error texts, and deletion along with its elements.
 * ClosedCells scans days 1 to dayCount and periods 1 to the section's own day length. It collects
 * the cells in the SectionClosed state, so cells past that day length never appear.
 */
#include "model/Section.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/InternalError.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

using Cell = std::pair<int, int>;

class SectionTest : public SchoolFixture {
 protected:
  // Closed cells within the school's week and the section's day.
  static std::set<Cell> ClosedCells(const tSection& section, int dayCount) {
    std::set<Cell> cells;
    for (int d = 1; d <= dayCount; ++d) {
      for (int p = 1; p <= section.DayLen(); ++p) {
        if (section.GetState(d, p) == tStateValue::SectionClosed) cells.insert({d, p});
      }
    }
    return cells;
  }
};

TEST_F(SectionTest, ExtraPeriodsCloseByTheSchoolMode) {
  struct Case {
    const char* what;
    int dayLen, totalHours, mode;
    std::set<Cell> closed;
  };
  // The cells to close are the grid minus the weekly periods: 35-33 = 2, 35-34 = 1, 35-35 = 0.
  // Mode 0 works back through day 5 from its last period, while mode 1 takes the last period of
  // each day from day 5 back. In both 5x8 cases the same 7 cells close: periods 8 to 5 of day 5,
  // and period 8 of days 4 to 2.
  const Case cases[] = {
      {"5x7, 33 periods, every day", 7, 33, 1, {{5, 7}, {4, 7}}},
      {"5x7, 33 periods, last day", 7, 33, 0, {{5, 7}, {5, 6}}},
      {"5x8, 20 periods, last day", 8, 20, 0, {{5, 8}, {5, 7}, {5, 6}, {5, 5}, {4, 8}, {3, 8}, {2, 8}}},
      {"5x8, 20 periods, every day", 8, 20, 1, {{5, 8}, {4, 8}, {3, 8}, {2, 8}, {5, 7}, {5, 6}, {5, 5}}},
      {"5x7, 33 periods, never", 7, 33, 2, {}},
      {"5x7, 35 periods fill the grid", 7, 35, 1, {}},
      {"5x7, 34 periods, last day", 7, 34, 0, {{5, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The day length and mode set here apply to sections created after them, so each case resets
    // the data first.
    ResetSchoolData();
    school().SchoolRec().SetDayLen(c.dayLen);
    school().SchoolRec().SetCloseExtraPeriods(c.mode);
    TGrade* grade = school().CreateGrade();
    grade->SetTotalHours(c.totalHours);
    tSection* section = school().CreateSection(grade);
    EXPECT_EQ(ClosedCells(*section, 5), c.closed);
    EXPECT_EQ(section->DayLen(), c.dayLen);
  }
}

TEST_F(SectionTest, PeriodsBeyondTheGradesDayAreClosedAndOthersReopened) {
  TGrade* grade = school().CreateGrade();
  grade->SetTotalHours(30);
  grade->SetGradeDayLen(6);
  tSection* section = school().CreateSection(grade);
  // OpenAllPeriods clears even this closing by hand. Periods 7 to 11, past the grade's 6-period
  // day, stay closed. The 30 periods fill the 5x6 grid, so nothing else closes.
  section->SetState(1, 2, tStateValue::SectionClosed);  // the person's own closing
  section->OpenAllPeriods();
  EXPECT_EQ(section->GetState(1, 2), tStateValue::spc);
  for (int p = 7; p <= 11; ++p) EXPECT_EQ(section->GetState(3, p), tStateValue::SectionClosed) << p;
  EXPECT_TRUE(ClosedCells(*section, 5).empty());
}

TEST_F(SectionTest, ClosingACellTakesItsSessionOut) {
  // Mode 2 comes first, so nothing closes while the double session is placed at day 5, periods 7
  // and 8.
  school().SchoolRec().SetCloseExtraPeriods(2);
  TGrade* grade = school().CreateGrade();
  tSection* section = school().CreateSection(grade);
  tTeacher* teacher = school().CreateTeacher();
  tSubject* subject = school().CreateSubject();
  subject->SetSessionLen(2);
  tElement* element = school().CreateElement(school().CreateSpecial(teacher, subject), section, 2);
  tHour* hour = element->GetMyHour(0);
  hour->SetHour(5, 7);
  ASSERT_EQ(section->GetSessionTbl(5, 8), hour);
  EXPECT_TRUE(section->RemainListStr().empty());

  // 39 periods leave one of the 40 cells over. Mode 0 closes period 8 of day 5, which holds the
  // session's second half. The whole session then leaves both the section's and the teacher's
  // grids, and both its periods count as remaining.
  grade->SetTotalHours(39);
  school().SchoolRec().SetCloseExtraPeriods(0);  // closes period 8 of day 5
  EXPECT_EQ(section->GetState(5, 8), tStateValue::SectionClosed);
  EXPECT_FALSE(hour->done());
  EXPECT_EQ(section->GetSessionTbl(5, 7), nullptr);
  EXPECT_EQ(teacher->GetSessionTbl(5, 7), nullptr);
  EXPECT_EQ(section->RemainPeriodCount(), 2);
  EXPECT_EQ(section->RemainListStr(), (std::vector<std::string>{element->InfoStrSection()}));
}

TEST_F(SectionTest, NewSectionLimitsEveryPeriodToTheWeekAndTheLastToTwo) {
  tSection* section = school().CreateSection(school().CreateGrade());
  // Periods 1 to 7 may hold a subject on all 5 days, but period 8, the last of the default day,
  // only twice. x_xMaxFreq gives 1 for both 0 and 100.
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(section->MaxCounter(p), 5) << p;
  EXPECT_EQ(section->MaxCounter(8), 2);
  EXPECT_EQ(section->x_xMaxFreq(0), 1);
  EXPECT_EQ(section->x_xMaxFreq(100), 1);
}

TEST_F(SectionTest, GradeAssignmentCopiesTheWeeklyPeriodsWithoutMarking) {
  TGrade* grade = school().CreateGrade();
  grade->SetTotalHours(31);
  tSection* section = school().CreateSection();
  section->SetModified(false);
  // SetGrade copies the grade's weekly periods and timing but leaves the modified mark clear. The
  // first grade created has id 1.
  section->SetGrade(grade);
  EXPECT_EQ(section->TotalHours(), 31);
  EXPECT_FALSE(section->Modified());
  EXPECT_EQ(section->Timing(), grade->Timing());
  EXPECT_EQ(section->grade_id(), 1);
}

TEST_F(SectionTest, InternalErrorsCarryTheirTexts) {
  tSection* loose = school().CreateSection();
  try {
    // A section with no grade cannot build its timetable.
    loose->InitTimeTable();
    FAIL();
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "P_Error: grade=nil in TSection.init!.");
  }
  try {
    // No grade with id 7 exists. Once a grade is created, id 1 finds it.
    loose->Setgrade_id(7);
    FAIL();
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "JSON Data Error: grade_id=7not found while parsing a section!");
  }
  TGrade* grade = school().CreateGrade();
  loose->Setgrade_id(1);
  EXPECT_EQ(loose->Grade(), grade);
}

TEST_F(SectionTest, DeletingASectionDeletesItsElements) {
  TGrade* grade = school().CreateGrade();
  grade->SetMySectionCount(2);
  tSpecial* special = school().CreateSpecial(school().CreateTeacher(), school().CreateSubject());
  tElement* kept = school().CreateElement(special, school().GetSection(1), 2);
  // Deleting section 0 removes its 3-period element and that element's hours. The other element
  // and its 2 hours remain.
  school().CreateElement(special, school().GetSection(0), 3);
  delete school().GetSection(0);
  ASSERT_EQ(school().ElementCount(), 1);
  EXPECT_EQ(school().GetElement(0), kept);
  EXPECT_EQ(school().HourCount(), 2);
}

}  // namespace
}  // namespace vantorel
