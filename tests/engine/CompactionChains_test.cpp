// Blocks change places with their Kempe chain: the lessons of the other window come back the other
// way, however long they are, as long as each lies wholly within its window and none is locked.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/Compaction.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

class CompactionChainsTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

// One day of four periods and two sections. 7/1 has only the block a (zaid) at periods 3-4, so its
// pupils wait two periods; zaid holds 7/2's block b at periods 1-2, and 7/2's periods 3-4 hold
// what each case puts there. a can reach period 1 only if b and 7/2's periods 3-4 change places.
TEST_F(CompactionChainsTest, ABlockTakesTheLessonsOfItsNewWindowBackToItsOldOne) {
  struct Case {
    const char* name;
    // Fills 7/2's periods 3-4.
    std::function<void(SchoolBuilder&)> rest;
    int lateStartsAfter;
  };
  const Case cases[] = {
      {"a block of the same length", [](SchoolBuilder& b) { b.Place(b.Assign("huda", "c", b.Section("g1", 2), 2), 1, 3); },
       0},
      {"two one-period lessons",
       [](SchoolBuilder& b) {
         b.Place(b.Assign("huda", "d", b.Section("g1", 2), 1), 1, 3);
         b.Place(b.Assign("omar", "e", b.Section("g1", 2), 1), 1, 4);
       },
       0},
      {"a locked block",
       [](SchoolBuilder& b) { b.Place(b.Assign("huda", "c", b.Section("g1", 2), 2), 1, 3, true); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(1, 4).Grade("g1", 2).Subject("a", 2).Subject("b", 2).Subject("c", 2).Subject("d").Subject("e");
    b.Teacher("zaid").Teacher("huda").Teacher("omar");
    tHour* a = b.Place(b.Assign("zaid", "a", b.Section("g1", 1), 2), 1, 3);
    tHour* blockB = b.Place(b.Assign("zaid", "b", b.Section("g1", 2), 2), 1, 1);
    c.rest(b);
    const TLockedPlaces locked = LockedPlaces();
    const TLimitExcess excess = LimitExcess();
    TCompactionOptions options;
    options.seconds = 600;
    const TCompactionResult r = CompactTimetable(options);
    EXPECT_EQ(r.before.lateStarts, 2);
    EXPECT_EQ(r.after.lateStarts, c.lateStartsAfter);
    EXPECT_EQ(r.after.sectionGaps, 0);
    EXPECT_EQ(a->Lesson(), c.lateStartsAfter == 0 ? 1 : 3);
    EXPECT_EQ(blockB->Lesson(), c.lateStartsAfter == 0 ? 3 : 1);
    EXPECT_EQ(TestSchool().DonePeriodCount(), 6);
    ExpectTimetableSound(locked);
    ExpectNoNewExcess(excess, LimitExcess());
  }
}

// Two days of three periods. Section 1's six cells are all taken (x, busy elsewhere, cannot move);
// section 2
// (without pupils, all its lessons locked) keeps t at school on day 2, v and x on day 1, u and w on
// day 2. t has a lone lesson on day 1; v comes in on both days. t's lesson can reach day 2 without a
// gap only at period 2, where w's lesson cannot go back to t's cell (w is busy there), and no swap
// of two lessons saves a day without giving one to another teacher or a gap (u is busy at period 3
// of day 2): only a cycle of three does, t's lesson to period 2, w's to period 3, v's from period 3
// to t's old cell. Both t and v then come in on one day.
TEST_F(CompactionChainsTest, ALoneLessonJoinsItsTeachersOtherDayByACycleOfThree) {
  SchoolBuilder b;
  b.Days(2, 3).Grade("g1", 2);
  for (const char* subject : {"ta", "tb", "va", "vb", "vc", "ua", "ub", "wa", "wb", "xa"}) b.Subject(subject);
  for (const char* teacher : {"t", "u", "v", "w", "x"}) b.Teacher(teacher);
  for (tTeacher* teacher : SchoolData().Teachers()) teacher->Setx_MaxDailyHours(3);
  b.TeacherNamed("w")->SetState(1, 1, tStateValue::TeacherBusy);
  tSection* one = b.Section("g1", 1);
  tSection* two = b.Section("g1", 2);
  two->SetWithoutPupils(true);
  tHour* lone = b.Place(b.Assign("t", "ta", one, 1), 1, 1);
  b.Place(b.Assign("v", "va", one, 1), 1, 2);
  b.Place(b.Assign("x", "xa", one, 1), 1, 3);
  b.Place(b.Assign("u", "ua", one, 1), 2, 1);
  tHour* held = b.Place(b.Assign("w", "wa", one, 1), 2, 2);
  tHour* third = b.Place(b.Assign("v", "vb", one, 1), 2, 3);
  b.Place(b.Assign("x", "xa", two, 1), 1, 2, true);
  b.Place(b.Assign("v", "vc", two, 1), 1, 3, true);
  b.Place(b.Assign("w", "wb", two, 1), 2, 1, true);
  b.Place(b.Assign("u", "ub", two, 1), 2, 2, true);
  b.Place(b.Assign("t", "tb", two, 1), 2, 3, true);
  b.TeacherNamed("u")->SetState(2, 3, tStateValue::TeacherBusy);
  for (const auto& [day, period] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 2}, std::pair{2, 3}}) {
    b.TeacherNamed("x")->SetState(day, period, tStateValue::TeacherBusy);
  }
  const TLockedPlaces locked = LockedPlaces();
  const TLimitExcess excess = LimitExcess();
  TCompactionOptions options;
  options.seconds = 600;
  const TCompactionResult r = CompactTimetable(options);
  EXPECT_EQ(r.before.teacherDays, 7);
  EXPECT_EQ(r.after.teacherDays, 5);
  EXPECT_EQ(lone->Day(), 2);
  EXPECT_EQ(held->Day(), 2);
  EXPECT_EQ(third->Day(), 1);
  EXPECT_EQ(r.after.sectionGaps + r.after.lateStarts, 0);
  ExpectTimetableSound(locked);
  ExpectNoNewExcess(excess, LimitExcess());
}

}  // namespace
}  // namespace vantorel
