/*
 * Exercises grade-subject entries, the weekly counts of a subject in a grade. The fixture makes
 * two grades with two and one sections, two subjects each linked to its own teacher, and one entry
 * of 4 periods for the first grade and subject. Tests check that a changed count, a freed entry
 * and SyncElementsWithGradeSubjects act only on elements whose section belongs to the entry's
 * grade and whose subject matches.
 */
#include "model/GradeSubject.h"

#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

class GradeSubjectTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    grade = school().CreateGrade();
    otherGrade = school().CreateGrade();
    grade->SetMySectionCount(2);
    otherGrade->SetMySectionCount(1);
    subject = school().CreateSubject();
    otherSubject = school().CreateSubject();
    special = school().CreateSpecial(school().CreateTeacher(), subject);
    otherSpecial = school().CreateSpecial(school().CreateTeacher(), otherSubject);
    entry = school().CreateGradeSubject(grade, subject, 4);
  }
  // Returns the k-th section of g, counting from 1 in school order; k is decremented only on
  // matches, and nullptr is returned when the grade has fewer sections.
  tSection* SectionOf(TGrade* g, int k) {
    for (tSection* s : school().Sections()) {
      if (s->Grade() == g && --k == 0) return s;
    }
    return nullptr;
  }

  TGrade* grade = nullptr;
  TGrade* otherGrade = nullptr;
  tSubject* subject = nullptr;
  tSubject* otherSubject = nullptr;
  tSpecial* special = nullptr;
  tSpecial* otherSpecial = nullptr;
  tGradeSubject* entry = nullptr;
};

TEST_F(GradeSubjectTest, CreatedWithGradeSubjectAndCount) {
  EXPECT_EQ(entry->grade(), grade);
  EXPECT_EQ(entry->subject(), subject);
  EXPECT_EQ(entry->PeriodCount(), 4);
  // Every entry of the per-day table starts at 5.
  for (int i = 0; i < tGradeSubject::kMaxDaysSize; ++i) EXPECT_EQ(entry->maxDays(i), 5);
}

TEST_F(GradeSubjectTest, PeriodCountReachesTheMatchingElementsOnly) {
  tElement* first = school().CreateElement(special, SectionOf(grade, 1), 4);
  tElement* second = school().CreateElement(special, SectionOf(grade, 2), 4);
  tElement* otherGradeElement = school().CreateElement(special, SectionOf(otherGrade, 1), 4);
  tElement* otherSubjectElement = school().CreateElement(otherSpecial, SectionOf(grade, 1), 4);

  // Only first and second match both the grade and the subject.
  entry->SetPeriodCount(3);
  EXPECT_EQ(first->PeriodCount(), 3);
  EXPECT_EQ(second->MyHoursCount(), 3);
  EXPECT_EQ(otherGradeElement->PeriodCount(), 4);
  EXPECT_EQ(otherSubjectElement->PeriodCount(), 4);

  // The two matching elements are freed, leaving the other two with 4 sessions each, 8 in all.
  entry->SetPeriodCount(0);
  EXPECT_EQ(school().ElementCount(), 2);
  EXPECT_EQ(school().HourCount(), 8);
}

TEST_F(GradeSubjectTest, DeletingAnEntryDeletesItsElements) {
  school().CreateElement(special, SectionOf(grade, 1), 4);
  tElement* kept = school().CreateElement(special, SectionOf(otherGrade, 1), 4);
  // Freeing the entry frees only the element of its grade and subject.
  delete entry;
  ASSERT_EQ(school().ElementCount(), 1);
  EXPECT_EQ(school().GetElement(0), kept);
}

TEST_F(GradeSubjectTest, ElementsAreBroughtBackToTheirEntrysCount) {
  tElement* drifted = school().CreateElement(special, SectionOf(grade, 1), 4);
  tElement* matching = school().CreateElement(special, SectionOf(grade, 2), 4);
  tElement* orphan = school().CreateElement(otherSpecial, SectionOf(grade, 1), 2);  // no entry
  drifted->SetPeriodCount(2);
  matching->GetMyHour(0)->SetHour(1, 1);

  // Only the drifted element differs from its entry, so the return value is 1.
  EXPECT_EQ(SyncElementsWithGradeSubjects(), 1);
  EXPECT_EQ(drifted->PeriodCount(), 4);
  EXPECT_EQ(drifted->MyHoursCount(), 4);
  EXPECT_TRUE(matching->GetMyHour(0)->done()) << "a matching element keeps its sessions";
  EXPECT_EQ(orphan->PeriodCount(), 2);
  // Everything now matches, so a second pass changes nothing.
  EXPECT_EQ(SyncElementsWithGradeSubjects(), 0);
}

}  // namespace
}  // namespace vantorel
