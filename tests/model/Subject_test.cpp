/*
 * Exercises tSubject: its defaults, the range checks on per-period limits and flags, and how a new
 * session length re-splits each element of the subject into blocks. Further tests show how
 * lowering a per-period limit or ending sharing takes out sessions and elements. A session
 * replacer hook records each session taken out, so the tests can see which ones are offered for
 * placing again. The hook is installed in SetUp and removed in TearDown, and periods are opened
 * through the school record before any record is created.
 */
#include "model/Subject.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Element.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Special.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

// Filled by RecordOffer in the order sessions reach the replacer; cleared before each test.
std::vector<tHour*> gOffered;
void RecordOffer(tHour* session) { gOffered.push_back(session); }

class SubjectTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    gOffered.clear();
    SetSessionReplacer(&RecordOffer);
    school().SchoolRec().SetCloseExtraPeriods(2);  // every period open
    section = school().CreateSection(school().CreateGrade());
    subject = school().CreateSubject();
    teacher = school().CreateTeacher();
    special = school().CreateSpecial(teacher, subject);
  }
  void TearDown() override {
    // Removing the hook keeps later tests from calling RecordOffer.
    SetSessionReplacer(nullptr);
    SchoolFixture::TearDown();
  }
  // Session lengths of an element's blocks in stored order, used to see how its periods were
  // split.
  static std::vector<int> Lengths(const tElement* element) {
    std::vector<int> lengths;
    for (const tHour* h : element->MyHours()) lengths.push_back(h->SessionLen());
    return lengths;
  }

  tSection* section = nullptr;
  tSubject* subject = nullptr;
  tTeacher* teacher = nullptr;
  tSpecial* special = nullptr;
};

TEST_F(SubjectTest, NewSubjectMayFallOnEveryDayExceptAtTheLastPeriod) {
  EXPECT_EQ(subject->name(), "...");
  EXPECT_EQ(subject->SessionLen(), 1);
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(subject->MaxCounter(p), 5) << p;
  EXPECT_EQ(subject->MaxCounter(8), 1);
  EXPECT_TRUE(subject->AskToReduceSessionLen());
  EXPECT_FALSE(subject->shared());
  EXPECT_FALSE(subject->NoBreak());
}

TEST_F(SubjectTest, LimitsOutsideTheWeekAreIgnored) {
  DataModified = false;
  // 6 and -1 lie outside the week's days, 12 lies outside the periods, and 5 equals the stored
  // value; none of these sets DataModified.
  subject->setMaxCounter(3, 6);
  subject->setMaxCounter(3, -1);
  subject->setMaxCounter(12, 2);
  subject->setMaxCounter(3, 5);
  EXPECT_FALSE(DataModified);
  EXPECT_EQ(subject->MaxCounter(3), 5);
  // Zero is in range, so it is stored and the record is marked modified.
  subject->SetMaxAtPeriod(3, 0);
  EXPECT_EQ(subject->MaxAtPeriod(3), 0);
  EXPECT_TRUE(subject->Modified());
}

TEST_F(SubjectTest, FlagsLiveInTheirBits) {
  subject->SetNoBreak(true);
  subject->SetAskToReduceSessionLen(false);
  // Turning the ask flag off sets kKeepSessionLenBit, so that bit holds the inverse of
  // AskToReduceSessionLen.
  EXPECT_EQ(subject->Flags(), tSubject::kNoBreakBit | tSubject::kKeepSessionLenBit);
  subject->Setshared(true);
  EXPECT_TRUE(subject->shared());
  subject->SetNoBreak(false);
  EXPECT_EQ(subject->Flags(), tSubject::kSharedBit | tSubject::kKeepSessionLenBit);
  tSubject* other = school().CreateSubject();
  EXPECT_FALSE(subject->HasSameGroupNo(*other)) << "group 0 is no group";
  subject->SetGroupNo(2);
  other->SetGroupNo(2);
  EXPECT_TRUE(subject->HasSameGroupNo(*other));
}

TEST_F(SubjectTest, SessionLengthReSplitsTheElements) {
  tElement* element = school().CreateElement(special, section, 5);
  EXPECT_EQ(Lengths(element), (std::vector<int>{1, 1, 1, 1, 1}));
  subject->SetAskToReduceSessionLen(false);
  // Five single periods regrouped by length 2 give two blocks of 2 and one block of 1 left over.
  subject->SetSessionLen(2);
  // A new session length turns the ask flag back on, whatever it was before.
  EXPECT_TRUE(subject->AskToReduceSessionLen());
  EXPECT_TRUE(subject->IsTwin());
  EXPECT_EQ(Lengths(element), (std::vector<int>{2, 2, 1}));
  subject->SetSessionLen(0);
  EXPECT_EQ(subject->SessionLen(), 2);
  subject->SetSessionLen(1);
  // Back at length 1 the element again holds five sessions and the flag is off.
  EXPECT_FALSE(subject->AskToReduceSessionLen());
  EXPECT_EQ(element->MyHoursCount(), 5);
}

TEST_F(SubjectTest, UpdateToVer269TakesTheOldLength) {
  tElement* element = school().CreateElement(special, section, 4);
  subject->SetOldSessionLen(2);
  // Four periods at the old length 2 become two blocks of 2.
  subject->UpdateToVer269();
  EXPECT_EQ(Lengths(element), (std::vector<int>{2, 2}));
}

TEST_F(SubjectTest, EndingSharingFreesOnlyElementsOfSeveralTeachers) {
  subject->Setshared(true);
  tSection* second = school().CreateSection(section->Grade());
  tElement* joint = school().CreateElement(special, section, 3);
  joint->addUpSpecial(school().CreateSpecial(school().CreateTeacher(), subject));
  tElement* single = school().CreateElement(special, second, 3);
  ASSERT_TRUE(joint->MultiTeachers());
  // Only the element with two teachers is deleted; the one taught by a single teacher stays.
  subject->Setshared(false);
  ASSERT_EQ(school().ElementCount(), 1);
  EXPECT_EQ(school().GetElement(0), single);
  EXPECT_FALSE(subject->shared());
}

TEST_F(SubjectTest, LoweredLimitTakesOutUnlockedSessionsBeyondIt) {
  subject->setMaxCounter(8, 2);
  tElement* element = school().CreateElement(special, section, 2);
  tHour* onDay2 = element->GetMyHour(0);
  tHour* onDay4 = element->GetMyHour(1);
  onDay2->SetHour(2, 8);
  onDay4->SetHour(4, 8);

  // With the limit at 1 the session on the earlier day keeps its place. The later one is unplaced,
  // handed to the replacer and cleared from the section's grid.
  subject->setMaxCounter(8, 1);
  EXPECT_TRUE(onDay2->done());
  EXPECT_FALSE(onDay4->done());
  EXPECT_EQ(gOffered, (std::vector<tHour*>{onDay4}));
  EXPECT_EQ(section->GetSessionTbl(4, 8), nullptr);
}

TEST_F(SubjectTest, LockedSessionsStayEvenBeyondTheLimit) {
  subject->setMaxCounter(8, 2);
  tElement* element = school().CreateElement(special, section, 3);
  element->GetMyHour(0)->SetHour(2, 8);
  element->GetMyHour(1)->SetHour(4, 8);
  element->GetMyHour(2)->SetHour(5, 8);
  element->GetMyHour(0)->SetLocked(true);
  element->GetMyHour(1)->SetLocked(true);

  subject->setMaxCounter(8, 1);
  EXPECT_TRUE(element->GetMyHour(0)->done());
  EXPECT_TRUE(element->GetMyHour(1)->done());
  EXPECT_FALSE(element->GetMyHour(2)->done()) << "the locked ones already use the limit";
  // Only the unlocked session on day 5 is offered.
  EXPECT_EQ(gOffered.size(), 1u);
}

TEST_F(SubjectTest, PeriodsTheSectionAllowsOnEveryDayAreNotChecked) {
  tElement* element = school().CreateElement(special, section, 2);
  element->GetMyHour(0)->SetHour(1, 3);
  element->GetMyHour(1)->SetHour(2, 3);
  ASSERT_EQ(section->MaxCounter(3), 5);
  // The section's own limit at period 3 is 5, and lowering the subject's limit to 1 unplaces
  // neither session.
  subject->setMaxCounter(3, 1);
  EXPECT_TRUE(element->GetMyHour(1)->done());
  EXPECT_TRUE(gOffered.empty());
}

TEST_F(SubjectTest, DeletingASubjectDeletesItsGradeSubjectsAndLinks) {
  tSubject* other = school().CreateSubject();
  school().CreateGradeSubject(section->Grade(), subject, 3);
  school().CreateGradeSubject(section->Grade(), other, 2);
  school().CreateElement(special, section, 3);
  school().CreateSpecial(teacher, other);
  // Deleting the subject removes its grade subjects, its specials and with them the element and
  // its sessions; the other subject's records remain.
  delete subject;
  EXPECT_EQ(school().SubjectCount(), 1);
  ASSERT_EQ(school().GradeSubjectCount(), 1);
  EXPECT_EQ(school().GetGradeSubject(0)->subject(), other);
  ASSERT_EQ(school().SpecialCount(), 1);
  EXPECT_EQ(school().GetSpecial(0)->Subject(), other);
  EXPECT_EQ(school().ElementCount(), 0);
  EXPECT_EQ(school().HourCount(), 0);
}

}  // namespace
}  // namespace vantorel
