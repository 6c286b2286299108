/*
 * Tests the data set's ordered record lists. Creators append and give each record its position
 * through ndx(), and ids follow those positions until an imported id is set. Counts and getters
 * throw TInternalError for indexes they do not know, except GetTiming, which always returns a
 * timing. Name checks skip the position being edited, and moves, deletes and sorts renumber the
 * records, with real changes setting the global DataModified.
 */
#include "model/DataList.h"

#include <gtest/gtest.h>

#include "base/InternalError.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

class DataListTest : public SchoolFixture {
 protected:
  tTeacher* AddTeacher(const std::string& name) {
    tTeacher* t = school().CreateTeacher();
    t->SetName(name);
    return t;
  }
  tSubject* AddSubject(const std::string& name) {
    tSubject* s = school().CreateSubject();
    s->SetName(name);
    return s;
  }
};

TEST_F(DataListTest, CreatorsAppendInOrderAndIdsFollowPositions) {
  tTeacher* first = AddTeacher("أحمد");
  tTeacher* second = AddTeacher("باسم");
  EXPECT_EQ(school().TeacherCount(), 2);
  EXPECT_EQ(first->ndx(), 0);
  EXPECT_EQ(second->ndx(), 1);
  // Position ids count from 1: ndx 0 is id 1, and id 3 finds nothing with two teachers.
  EXPECT_EQ(school().GetTeacherById(1), first);
  EXPECT_EQ(school().GetTeacherById(2), second);
  EXPECT_EQ(school().GetTeacherById(3), nullptr);

  // An imported identity wins over the position.
  second->SetID(501);
  EXPECT_EQ(school().GetTeacherById(501), second);
  // Once an id is set, lookup goes by that id, so position 2 no longer finds this teacher.
  EXPECT_EQ(school().GetTeacherById(2), nullptr);
}

TEST_F(DataListTest, CountsFollowTheListOrderAndRejectOtherIndexes) {
  school().CreateSubject();
  school().CreateGrade();
  school().CreateGrade();
  EXPECT_EQ(school().ItemCount(TDataList::kSubjects), 1);
  EXPECT_EQ(school().ItemCount(TDataList::kGrades), 2);
  EXPECT_EQ(school().ItemCount(TDataList::kBackups), 0);
  try {
    // 10 names no list kind, so ItemCount throws, and the test checks the exact message text.
    school().ItemCount(10);
    FAIL() << "no error for list index 10";
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "strange case in TDataList.Get items count!.");
  }
}

TEST_F(DataListTest, GetTimingNeverFails) {
  EXPECT_EQ(school().TimingCount(), 0);
  // On an empty list GetTiming creates a timing instead of throwing. An index out of range, -1 or
  // the count, returns the first timing and adds none, so the count stays 2.
  TTiming* created = school().GetTiming(0);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(school().TimingCount(), 1);
  TTiming* second = school().CreateTiming();
  EXPECT_EQ(school().GetTiming(1), second);
  EXPECT_EQ(school().GetTiming(-1), created);
  EXPECT_EQ(school().GetTiming(school().TimingCount()), created);
  EXPECT_EQ(school().TimingCount(), 2);
}

TEST_F(DataListTest, GettersRejectPositionsOutsideTheList) {
  school().CreateSubject();
  EXPECT_THROW(school().GetSubject(1), TInternalError);
  EXPECT_THROW(school().GetTeacher(0), TInternalError);
}

TEST_F(DataListTest, NameChecksIgnoreTheRecordBeingEdited) {
  AddTeacher("أحمد");
  AddTeacher("باسم");
  // The second argument is the position being edited, and that record is left out of the check:
  // from 0, أحمد only finds itself, so false; from 1 it finds the teacher at 0.
  EXPECT_FALSE(school().TeacherNameExists("أحمد", 0));
  EXPECT_TRUE(school().TeacherNameExists("أحمد", 1));
  EXPECT_FALSE(school().TeacherNameExists("أحمد ", 1));  // exact comparison

  TGrade* grade = school().CreateGrade();
  grade->SetName("السادس");
  grade->SetCode("6/");
  EXPECT_TRUE(school().GradeNameExists("السادس", -1));
  EXPECT_FALSE(school().GradeNameExists("السادس", 0));
  // 5 lies outside the list, so no record is left out and the grade's own code counts as existing.
  EXPECT_TRUE(school().GradeCodeExists("6/", 5));
  AddSubject("علوم");
  EXPECT_TRUE(school().SubjectNameExists("علوم", 3));
  EXPECT_FALSE(school().SubjectNameExists("علوم", 0));
}

TEST_F(DataListTest, MoveUpAndDownStopAtTheEnds) {
  tSubject* a = AddSubject("a");
  tSubject* b = AddSubject("b");
  tSubject* c = AddSubject("c");
  DataModified = false;
  // a is already first and c last, so neither call moves anything and DataModified stays false.
  a->MoveUp();
  c->MoveDown();
  EXPECT_EQ(school().GetSubject(0), a);
  EXPECT_EQ(school().GetSubject(2), c);
  EXPECT_FALSE(DataModified) << "a move that moves nothing changes nothing";
  // c moves from 2 to 1 and b shifts down to 2. Id 2 now finds c because this id follows the
  // position.
  c->MoveUp();
  EXPECT_TRUE(DataModified) << "the order is part of the data";
  EXPECT_EQ(school().GetSubject(1), c);
  EXPECT_EQ(b->ndx(), 2);
  EXPECT_EQ(school().GetSubjectById(2), c);
}

TEST_F(DataListTest, DestroyingARecordTakesItOutAndMarksTheDataModified) {
  AddSubject("a");
  tSubject* b = AddSubject("b");
  tSubject* c = AddSubject("c");
  DataModified = false;
  // Deleting a record takes it out of its list and renumbers the ones after it: c goes from 2 to
  // 1.
  delete b;
  EXPECT_TRUE(DataModified);
  EXPECT_EQ(school().SubjectCount(), 2);
  EXPECT_EQ(c->ndx(), 1);
}

TEST_F(DataListTest, SetterMarksOnlyARealChange) {
  tSubject* s = AddSubject("a");
  // Both the record's flag and the global flag are cleared, so only the setter's effect is seen.
  s->SetModified(false);
  DataModified = false;
  s->SetName("a");
  EXPECT_FALSE(DataModified);
  EXPECT_FALSE(s->Modified());
  s->SetName("b");
  EXPECT_TRUE(DataModified);
  EXPECT_TRUE(s->Modified());
}

TEST_F(DataListTest, SortSpecialsByTeacherThenSubjectPositionIsStable) {
  tTeacher* t1 = AddTeacher("t1");
  tTeacher* t2 = AddTeacher("t2");
  std::vector<tSubject*> subjects;
  for (int i = 0; i < 6; ++i) subjects.push_back(AddSubject("s" + std::to_string(i)));
  tSpecial* t2s5 = school().CreateSpecial(t2, subjects[5]);
  tSpecial* t1s5 = school().CreateSpecial(t1, subjects[5]);
  tSpecial* t1s2 = school().CreateSpecial(t1, subjects[2]);
  tSpecial* t1s2again = school().CreateSpecial(t1, subjects[2]);
  // The order is teacher position, then subject position. The two t1/s2 records tie and keep their
  // creation order, and each record's ndx is updated to its new place.
  school().SortSpecials();
  const std::vector<tSpecial*> expected = {t1s2, t1s2again, t1s5, t2s5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(school().GetSpecial(i), expected[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(expected[static_cast<size_t>(i)]->ndx(), i);
  }
}

TEST_F(DataListTest, SortSpecialsByNameUsesUtf16OrderAndKeepsTies) {
  tTeacher* zaid = AddTeacher("زيد");
  tTeacher* ahmad = AddTeacher("أحمد");
  tSubject* math = AddSubject("رياضيات");
  tSubject* arabic = AddSubject("عربي");
  tSpecial* zaidMath = school().CreateSpecial(zaid, math);
  tSpecial* ahmadArabic = school().CreateSpecial(ahmad, arabic);
  tSpecial* ahmadMath = school().CreateSpecial(ahmad, math);

  // Code-unit order puts أحمد (U+0623) before زيد (U+0632). Ahmad's two records tie and keep their
  // current order, arabic before math.
  school().SortSpecialsByTeacherName();
  EXPECT_EQ(school().GetSpecial(0), ahmadArabic);
  EXPECT_EQ(school().GetSpecial(1), ahmadMath);
  EXPECT_EQ(school().GetSpecial(2), zaidMath);

  // رياضيات (U+0631) sorts before عربي (U+0639). The two math records tie and keep the order of
  // the previous sort, so ahmadMath stays ahead of zaidMath.
  school().SortSpecialsBySubjectName();
  EXPECT_EQ(school().GetSpecial(0), ahmadMath);
  EXPECT_EQ(school().GetSpecial(1), zaidMath);
  EXPECT_EQ(school().GetSpecial(2), ahmadArabic);
}

TEST_F(DataListTest, SortSectionsByGradePosition) {
  TGrade* g1 = school().CreateGrade();
  TGrade* g2 = school().CreateGrade();
  tSection* a = school().CreateSection(g2);
  tSection* b = school().CreateSection(g1);
  tSection* c = school().CreateSection(g2);
  // Sections in grade g1 come first; a and c share g2 and keep their creation order.
  school().SortSections();
  EXPECT_EQ(school().GetSection(0), b);
  EXPECT_EQ(school().GetSection(1), a);
  EXPECT_EQ(school().GetSection(2), c);
}

TEST_F(DataListTest, SortSessionsBySectionDayAndPeriod) {
  TGrade* g = school().CreateGrade();
  tSection* s1 = school().CreateSection(g);
  tSection* s2 = school().CreateSection(g);
  struct Place {
    tSection* section;
    int day, lesson;
  };
  // Sorted by section, then day, then period: s1 (1,2) is hours[3], s1 (1,3) is hours[2], s1 (2,1)
  // is hours[1], and the s2 hour comes last.
  const Place places[] = {{s2, 1, 1}, {s1, 2, 1}, {s1, 1, 3}, {s1, 1, 2}};
  std::vector<tHour*> hours;
  for (const auto& p : places) {
    tHour* h = school().CreateHour();
    h->SetSection(p.section);
    h->SetPlace(p.day, p.lesson);
    hours.push_back(h);
  }
  school().SortSessions();
  EXPECT_EQ(school().GetHour(0), hours[3]);
  EXPECT_EQ(school().GetHour(1), hours[2]);
  EXPECT_EQ(school().GetHour(2), hours[1]);
  EXPECT_EQ(school().GetHour(3), hours[0]);

  // Exchanging swaps two positions and updates ndx, so hours[0] goes back to 0.
  school().ExchangeHours(0, 3);
  EXPECT_EQ(school().GetHour(0), hours[0]);
  EXPECT_EQ(hours[0]->ndx(), 0);
}

// A record made outside the lists (its defaults still come from the data set).
TEST_F(DataListTest, RecordWithoutListHasNoPosition) {
  // A record built on its own belongs to no list. ndx() then throws with the class name, and
  // AddToList refuses a null list.
  tSubject loose;
  try {
    (void)loose.ndx();
    FAIL() << "no error";
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "Programming error in TSerialNo.GetNdx: list is not assigned. class name: tSubject");
  }
  EXPECT_THROW(loose.AddToList(nullptr), TInternalError);
}

}  // namespace
}  // namespace vantorel
