/*
 * Tests the shared index of the current section, teacher, day and period. Reads are clamped into
 * the lists and the week that the data set holds now, and writes outside the valid range leave the
 * stored value as it was. NextRemainSection and NextRemainTeacher step forward to the next record
 * that still has unplaced lessons, wrapping past the end. SetUp resets the index after the
 * fixture, so each test starts from the unset value -1.
 */
#include "model/CurrentIndex.h"

#include <gtest/gtest.h>

#include "model/Section.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

class CurrentIndexTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    ResetCurrentIndex();
  }
  TCurrentIndex& index() { return CurrentIndex(); }
};

TEST_F(CurrentIndexTest, ReadsClampToTheListsAndWritesOutsideThemAreIgnored) {
  // Nothing entered yet: the unset indices read as "none".
  EXPECT_EQ(index().Section(), -1);
  EXPECT_EQ(index().Teacher(), -1);
  SchoolBuilder b;
  b.Days(5, 7).Grade("g", 3).Subject("s").Teacher("t1").Teacher("t2");

  struct Case {
    const char* what;
    int write;
    int expected;
  };
  const Case sections[] = {
      {"never set reads the first", -100, 0},  // -100 is refused, the initial -1 reads as 0
      {"inside the list", 2, 2},
      {"beyond the list is ignored", 3, 2},
      {"negative is ignored", -1, 2},
  };
  for (const Case& c : sections) {
    SCOPED_TRACE(c.what);
    index().SetSection(c.write);
    EXPECT_EQ(index().Section(), c.expected);
  }
  // A list that shrinks under a stored index reads as its last record.
  index().SetTeacher(1);
  // With t2 gone only one teacher is left, so the stored index 1 reads as 0, the last record.
  delete b.TeacherNamed("t2");
  EXPECT_EQ(index().Teacher(), 0);
}

TEST_F(CurrentIndexTest, DayAndPeriodClampToTheWeek) {
  SchoolBuilder().Days(5, 7);
  struct Case {
    int storedDay;
    int day;
  };
  // The day is written straight into fDay, bypassing the setter, so only the clamp to 1..5 is
  // tested: 0 and -3 read as 1, 4 stays, 9 reads as 5.
  for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{4, 4}, Case{9, 5}}) {
    SCOPED_TRACE(c.storedDay);
    index().fDay = c.storedDay;
    EXPECT_EQ(index().Day(), c.day);
  }
  // Periods run from 1 to the day length of 7, so 8 and 0 are both refused and 7 stays.
  index().SetPeriod(7);
  EXPECT_EQ(index().Period(), 7);
  index().SetPeriod(8);  // beyond the longest day: ignored
  EXPECT_EQ(index().Period(), 7);
  index().SetPeriod(0);
  EXPECT_EQ(index().Period(), 7);
}

TEST_F(CurrentIndexTest, NextRemainingWalksOnWrappingAndStaysWhenNothingRemains) {
  SchoolBuilder b;
  b.Days(5, 7).Grade("g", 4).Subject("s").Teacher("t1").Teacher("t2").Teacher("t3");
  // Work left in sections 1 and 3 (0-based) and for teachers t1 and t3; section 3 fully placed.
  b.Assign("t1", "s", b.Section("g", 2), 2);
  b.Assign("t3", "s", b.Section("g", 4), 1);
  b.Place(b.Assign("t3", "s", b.Section("g", 1), 1), 1, 1);

  struct Case {
    int current;
    int next;
  };
  // Sections 1 and 3 have unplaced lessons, and section 0's only lesson is placed. From 3 the
  // search wraps past the end, skips 0 and lands on 1; from 2 it goes on to 3.
  for (const Case c : {Case{0, 1}, Case{1, 3}, Case{3, 1}, Case{2, 3}}) {
    SCOPED_TRACE(c.current);
    index().SetSection(c.current);
    EXPECT_EQ(index().NextRemainSection(), c.next);
  }
  index().SetTeacher(0);
  // t2 (index 1) has no lessons, so from 0 the next is 2, and from 2 it wraps round to 0.
  EXPECT_EQ(index().NextRemainTeacher(), 2);
  index().SetTeacher(2);
  EXPECT_EQ(index().NextRemainTeacher(), 0);
}

TEST_F(CurrentIndexTest, WithNothingRemainingTheCurrentRecordStays) {
  SchoolBuilder b;
  b.Days(5, 7).Grade("g", 2).Subject("s").Teacher("t1").Teacher("t2");
  b.Place(b.Assign("t2", "s", b.Section("g", 1), 1), 1, 1);
  index().SetSection(1);
  index().SetTeacher(1);
  // The only lesson is placed, so no record has work left and each index stays where it was set.
  EXPECT_EQ(index().NextRemainSection(), 1);
  EXPECT_EQ(index().NextRemainTeacher(), 1);
}

}  // namespace
}  // namespace vantorel
