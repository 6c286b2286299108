// The setters ignore values beyond what the data can hold, as they ignore other invalid values:
// a slip of the hand or a foreign document then leaves the record as it was, instead of storing a
// number that overflows the sums made of it or that the data file refuses when read back.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "model/Element.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Interval.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

// The extremes of int appear in most refused lists, so each setter is tried with values whose sums
// or stored forms would overflow.
constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();

class SetterRangeTest : public SchoolFixture {};

// One table drives every setter: each row names a getter, a setter and the values that setter must
// refuse.
TEST_F(SetterRangeTest, ValuesBeyondWhatTheDataCanHoldLeaveTheRecordAsItWas) {
  TSchoolRec& rec = school().SchoolRec();
  TGrade* grade = school().CreateGrade();
  tSection* section = school().CreateSection(grade);
  tSubject* subject = school().CreateSubject();
  tTeacher* teacher = school().CreateTeacher();
  tSpecial* special = school().CreateSpecial(teacher, subject);
  tGradeSubject* gradeSubject = school().CreateGradeSubject(grade, subject, 4);
  // Created with 4 periods, the count that the final check expects to survive every refused count.
  tElement* element = school().CreateElement(special, section, 4);
  TTiming* timing = school().CreateTiming();
  timing->IntervalCount();
  // The first interval of the bell schedule, whose length setter is one of the rows.
  TInterval* interval = timing->GetInterval(0);

  // name labels the trace, value reads the field, set calls the setter under test, and refused
  // lists inputs that must leave value unchanged.
  struct Case {
    const char* name;
    std::function<int()> value;
    std::function<void(int)> set;
    std::vector<int> refused;
  };
  // Upper edges can be read against the next test. Subject session length refuses 12 and 99 yet
  // takes 11. Bell start refuses 99*60+99 yet takes 23*60+59. Required backups and teacher load
  // refuse kMaxCount + 1 yet take kMaxCount.
  const Case cases[] = {
      {"rooms",
       [&] { return subject->MaxHalls(); },
       [&](int v) { subject->SetMaxHalls(v); },
       {kLargest, kSmallest, -1, kMaxRooms + 1}},
      {"group",
       [&] { return subject->GroupNo(); },
       [&](int v) { subject->SetGroupNo(v); },
       {kLargest, kSmallest, -1, kMaxGroupNo + 1}},
      {"session length",
       [&] { return subject->SessionLen(); },
       [&](int v) { subject->SetSessionLen(v); },
       {kLargest, kSmallest, 0, 12, 99}},
      {"element session length",
       [&] { return element->SessionLen(); },
       [&](int v) { element->SetSessionLen(v); },
       {kLargest, 12}},
      {"weekly periods of a grade subject",
       [&] { return gradeSubject->PeriodCount(); },
       [&](int v) { gradeSubject->SetPeriodCount(v); },
       {kLargest, kSmallest, -5, 1000}},
      {"weekly periods of an element",
       [&] { return element->PeriodCount(); },
       [&](int v) { element->SetPeriodCount(v); },
       {kLargest, -9, kMaxCount + 1}},
      {"grade's weekly total",
       [&] { return grade->TotalHours(); },
       [&](int v) { grade->SetTotalHours(v); },
       {kLargest, kSmallest, -1, kMaxCount + 1}},
      {"sections of a grade",
       [&] { return grade->MySectionCount(); },
       [&](int v) { grade->SetMySectionCount(v); },
       {kLargest, kMaxSectionsPerGrade + 1}},
      {"grade's start time",
       [&] { return grade->StartTime(); },
       [&](int v) { grade->SetStartTime(v); },
       {kLargest, kSmallest, kMinutesPerDay + 1}},
      {"grade's period length",
       [&] { return grade->PeriodLen(); },
       [&](int v) { grade->SetPeriodLen(v); },
       {kLargest, 5000}},
      {"grade's break length",
       [&] { return grade->BreakLen(); },
       [&](int v) { grade->SetBreakLen(v); },
       {kLargest, 5000}},
      {"teacher's load",
       [&] { return teacher->TotalHours(); },
       [&](int v) { teacher->SetTotalHours(v); },
       {kLargest, kSmallest, kMaxCount + 1}},
      {"teacher's daily substitutes",
       [&] { return teacher->MaxDailyBackups(); },
       [&](int v) { teacher->SetMaxDailyBackups(v); },
       {kLargest, kSmallest, -1}},
      {"teacher's weekly substitutes",
       [&] { return teacher->MaxBackups(); },
       [&](int v) { teacher->SetMaxBackups(v); },
       {kSmallest, -1}},
      {"substitutes per period",
       [&] { return rec.RequiredBackups(); },
       [&](int v) { rec.SetRequiredBackups(v); },
       {kLargest, kSmallest, -1, kMaxCount + 1}},
      {"evaluation kind",
       [&] { return rec.Destribution(); },
       [&](int v) { rec.SetDestribution(v); },
       {kLargest, -1, 2}},
      {"school's period length",
       [&] { return rec.PeriodLen(); },
       [&](int v) { rec.SetPeriodLen(v); },
       {kLargest, 0, 5000}},
      {"school's break length",
       [&] { return rec.BreakLen(); },
       [&](int v) { rec.SetBreakLen(v); },
       {kLargest, -1, 5000}},
      {"bell schedule start",
       [&] { return timing->StartTime(); },
       [&](int v) { timing->SetStartTime(v); },
       {kLargest, kSmallest, 99 * 60 + 99}},
      {"bell schedule period length",
       [&] { return timing->PeriodLength(); },
       [&](int v) { timing->SetPeriodLength(v); },
       {kLargest, 0, 5000}},
      {"bell schedule transition length",
       [&] { return timing->TransitionLength(); },
       [&](int v) { timing->SetTransitionLength(v); },
       {kLargest, -1, 5000}},
      {"interval length",
       [&] { return interval->Length(); },
       [&](int v) { interval->SetLength(v); },
       {kLargest, -1, 5000}},
      {"teacher's limit at a period",
       [&] { return teacher->MaxAtPeriod(1); },
       [&](int v) { teacher->SetMaxCounter(1, v); },
       {kLargest, kSmallest, kMaxCount + 1}},
  };
  // For each refused value the field is read before and after the call, so a setter that clamps
  // instead of ignoring fails just as one that stores the value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int value : c.refused) {
      SCOPED_TRACE(value);
      const int before = c.value();
      // Cleared before each call so that a flag raised by an earlier row or by the set-up is not
      // taken for this call's.
      DataModified = false;
      c.set(value);
      EXPECT_EQ(c.value(), before);
      // A refused value must also leave the data unmarked as changed.
      EXPECT_FALSE(DataModified);
    }
  }
  // The sessions of the element were left alone by the refused counts.
  EXPECT_EQ(element->PeriodCount(), 4);
  // The section stays linked to the grade it was created in after all the refused grade setters,
  // the section count among them.
  EXPECT_EQ(section->Grade(), grade);
}

// Each value here is the largest one accepted: kMaxRooms, kMaxGroupNo, session length 11,
// kMaxCount for backups and load, the last minute of a day as start time and a whole day as period
// length.
TEST_F(SetterRangeTest, TheEdgesOfTheRangesAreTaken) {
  tSubject* subject = school().CreateSubject();
  subject->SetMaxHalls(kMaxRooms);
  subject->SetGroupNo(kMaxGroupNo);
  subject->SetSessionLen(11);
  // Edge values are stored as given, neither clamped nor refused.
  EXPECT_EQ(subject->MaxHalls(), kMaxRooms);
  EXPECT_EQ(subject->GroupNo(), kMaxGroupNo);
  EXPECT_EQ(subject->SessionLen(), 11);
  school().SchoolRec().SetRequiredBackups(kMaxCount);
  EXPECT_EQ(school().SchoolRec().RequiredBackups(), kMaxCount);
  tTeacher* teacher = school().CreateTeacher();
  teacher->SetTotalHours(kMaxCount);
  EXPECT_EQ(teacher->TotalHours(), kMaxCount);
  TTiming* timing = school().CreateTiming();
  timing->SetStartTime(23 * 60 + 59);
  // A period as long as kMinutesPerDay is accepted, while the refused list above holds 5000 for
  // the same setter.
  timing->SetPeriodLength(kMinutesPerDay);
  EXPECT_EQ(timing->StartTime(), 23 * 60 + 59);
  EXPECT_EQ(timing->PeriodLength(), kMinutesPerDay);
}

}  // namespace
}  // namespace vantorel
