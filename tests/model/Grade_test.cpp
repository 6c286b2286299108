/*
 * Exercises grades: defaults, clamping of the grade's day length, the spread of day length and
 * weekly total to the grade's sections, growing and shrinking the section list, and the cascade
 * when a grade is freed. The default school used here has 5 days of 8 periods, so a new grade
 * starts with 40 weekly periods. Sections are found by scanning the school's section list for
 * those pointing to the grade.
 */
#include "model/Grade.h"

#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Globals.h"
#include "model/GradeSubject.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

class GradeTest : public SchoolFixture {
 protected:
  // The grade's sections in school order.
  std::vector<tSection*> SectionsOf(const TGrade* grade) {
    std::vector<tSection*> result;
    for (tSection* s : school().Sections()) {
      if (s->Grade() == grade) result.push_back(s);
    }
    return result;
  }
};

TEST_F(GradeTest, NewGradeTakesTheWholeWeekAndTheFirstSchedule) {
  TGrade* first = school().CreateGrade();
  EXPECT_EQ(first->code(), "g1");
  EXPECT_EQ(first->name(), ".....");
  EXPECT_EQ(first->TotalHours(), 40);
  EXPECT_EQ(first->GradeDayLen(), 8);
  // Creating the first grade also creates the default bell schedule.
  EXPECT_EQ(school().TimingCount(), 1) << "the first grade creates the default schedule";
  EXPECT_EQ(first->Timing(), school().GetTiming(0));
  EXPECT_EQ(first->MySectionCount(), 0);
  EXPECT_EQ(school().CreateGrade()->code(), "g2");
}

TEST_F(GradeTest, GradeDayLenIsClampedToTheWeek) {
  TGrade* grade = school().CreateGrade();
  // The day length is capped at the school's 8 periods.
  grade->SetGradeDayLen(9);
  EXPECT_EQ(grade->GradeDayLen(), 8) << "no longer than the school's day";
  grade->SetTotalHours(30);
  // The lower bound is the smallest day that holds the weekly total: 30 / 5 = 6, so 4 is raised to
  // 6.
  grade->SetGradeDayLen(4);
  EXPECT_EQ(grade->GradeDayLen(), 6) << "long enough for 30 periods in 5 days";
  grade->SetGradeDayLen(7);
  EXPECT_EQ(grade->GradeDayLen(), 7);
}

TEST_F(GradeTest, GradeDayLenRebuildsTheSectionTimetables) {
  TGrade* grade = school().CreateGrade();
  grade->SetTotalHours(30);
  tSection* section = school().CreateSection(grade);
  grade->SetGradeDayLen(6);
  EXPECT_EQ(section->DayLen(), 6);
  for (int d = 1; d <= 5; ++d) {
    EXPECT_EQ(section->GetState(d, 6), tStateValue::spc) << d;
    // Periods past the grade's day length become closed in every day.
    EXPECT_EQ(section->GetState(d, 7), tStateValue::SectionClosed) << d;
  }
}

TEST_F(GradeTest, TotalHoursReachesEverySectionOfTheGrade) {
  TGrade* grade = school().CreateGrade();
  TGrade* other = school().CreateGrade();
  grade->SetMySectionCount(2);
  other->SetMySectionCount(1);
  grade->SetTotalHours(32);
  for (tSection* s : SectionsOf(grade)) EXPECT_EQ(s->TotalHours(), 32);
  // The other grade's section keeps the default of 40.
  EXPECT_EQ(SectionsOf(other)[0]->TotalHours(), 40);
}

TEST_F(GradeTest, SectionCountGrowsInGradeOrder) {
  TGrade* g1 = school().CreateGrade();
  TGrade* g2 = school().CreateGrade();
  g1->SetCode("6/");
  g2->SetCode("7/");
  g2->SetMySectionCount(1);
  g1->SetMySectionCount(2);
  // Sections stay grouped by grade, so the grade's new sections go before those of the later grade
  // even when that grade grew first.
  g2->SetMySectionCount(2);
  ASSERT_EQ(school().SectionCount(), 4);
  const char* expected[] = {"6/1", "6/2", "7/1", "7/2"};
  // Each code is the grade's code followed by the section's position.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(school().GetSection(i)->code(), expected[i]) << i;
  EXPECT_EQ(g1->MySectionCount(), 2);
  for (tSection* s : school().Sections()) EXPECT_EQ(s->customCode(), s->code()) << "codes are stored too";
}

TEST_F(GradeTest, LoweringTheSectionCountFreesTheLastSectionsWithTheirWork) {
  TGrade* grade = school().CreateGrade();
  grade->SetMySectionCount(4);
  std::vector<tSection*> sections = SectionsOf(grade);
  tSubject* subject = school().CreateSubject();
  tTeacher* teacher = school().CreateTeacher();
  tSpecial* special = school().CreateSpecial(teacher, subject);
  for (tSection* s : sections) school().CreateElement(special, s, 3);
  ASSERT_EQ(school().HourCount(), 12);

  DataModified = false;
  // The unchanged count does not mark the data as modified.
  grade->SetMySectionCount(4);
  EXPECT_FALSE(DataModified);
  grade->SetMySectionCount(2);
  EXPECT_TRUE(DataModified);
  EXPECT_EQ(SectionsOf(grade), (std::vector<tSection*>{sections[0], sections[1]}));
  EXPECT_EQ(school().ElementCount(), 2);
  // The two freed sections take their elements, leaving 2 elements of 3 sessions each.
  EXPECT_EQ(school().HourCount(), 6);
  // A negative count frees all sections of the grade.
  grade->SetMySectionCount(-1);
  EXPECT_EQ(school().SectionCount(), 0);
  EXPECT_EQ(school().HourCount(), 0);
}

TEST_F(GradeTest, TimingIgnoresAMissingSchedule) {
  TGrade* grade = school().CreateGrade();
  TTiming* first = grade->Timing();
  // A null schedule is ignored and the current one stays.
  grade->SetTiming(nullptr);
  EXPECT_EQ(grade->Timing(), first);
  TTiming* second = school().CreateTiming();
  grade->SetTiming(second);
  EXPECT_EQ(grade->Timing(), second);
}

TEST_F(GradeTest, DeletingAGradeDeletesItsGradeSubjectsAndSections) {
  TGrade* keep = school().CreateGrade();
  TGrade* grade = school().CreateGrade();
  tSubject* subject = school().CreateSubject();
  keep->SetMySectionCount(1);
  grade->SetMySectionCount(2);
  school().CreateGradeSubject(keep, subject, 4);
  school().CreateGradeSubject(grade, subject, 4);
  tSpecial* special = school().CreateSpecial(school().CreateTeacher(), subject);
  for (tSection* s : SectionsOf(grade)) school().CreateElement(special, s, 4);

  delete grade;
  EXPECT_EQ(school().GradeCount(), 1);
  EXPECT_EQ(school().SectionCount(), 1);
  EXPECT_EQ(school().GradeSubjectCount(), 1);
  EXPECT_EQ(school().GetGradeSubject(0)->grade(), keep);
  EXPECT_EQ(school().ElementCount(), 0);
  EXPECT_EQ(school().HourCount(), 0);
}

TEST_F(GradeTest, StoredOnlyValuesKeepTheUsualRanges) {
  TGrade* grade = school().CreateGrade();
  // Start time is held in minutes: 450 is 7 h 30.
  EXPECT_EQ(grade->StartTime(), 450);
  grade->SetStartTimeHour(13);
  grade->SetStartTimeHour(9);
  grade->SetStartTimeMinute(61);
  grade->SetPeriodLen(-1);
  grade->SetBreakLen(0);
  grade->Setx_Breaks(12, 1);
  grade->Setx_Breaks(3, 1);
  // 570 is 9 h 30, so the hour 9 was taken and the minute 61 did not replace the 30.
  EXPECT_EQ(grade->StartTime(), 570);
  // The negative period length is refused, leaving 45, while a break length of 0 is accepted.
  EXPECT_EQ(grade->PeriodLen(), 45);
  EXPECT_EQ(grade->BreakLen(), 0);
  EXPECT_EQ(grade->x_Breaks(3), 1);
  // The break at index 12 was not stored, while index 3 was.
  EXPECT_EQ(grade->x_Breaks(12), 0);
}

}  // namespace
}  // namespace vantorel
