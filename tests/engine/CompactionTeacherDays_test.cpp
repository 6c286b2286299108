// The compaction pass's step for teacher days: a day of two lessons empties only when both leave,
// each by a move of its own, which no single move of the pass does.
#include "engine/CompactionTeacherDays.h"

#include <gtest/gtest.h>

#include "engine/CompactionMove.h"
#include "engine/Quality.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

// Two days of three periods, two full sections (the locked lessons marked *):
//   A: day 1  u* t  u    day 2  t  v  w
//   B: day 1  v* u  t    day 2  u* w  v
// t teaches three periods, so one day would do, but comes in on both; so does v. t's lessons of day
// 1 stand at periods 2 and 3, so no move between two periods takes both, and his lesson of day 2
// can reach day 1 only at period 1, where A holds a locked lesson. Each of t's lessons of day 1 can
// change places with v's lesson in its section on day 2: together they empty t's day 1 and v's day 2.
class CompactionTeacherDaysTest : public SchoolFixture {
 protected:
  // `lockVd`: v's lesson that tb would change places with is locked.
  void Build(bool lockVd) {
    SchoolFixture::SetUp();
    b.Days(2, 3).Grade("g1", 2);
    for (const char* s : {"ta", "tb", "tc", "ua", "ub", "uc", "ud", "va", "vc", "vd", "wa", "wb"}) b.Subject(s);
    for (const char* t : {"t", "u", "v", "w"}) b.Teacher(t);
    for (tTeacher* teacher : SchoolData().Teachers()) teacher->Setx_MaxDailyHours(3);
    tSection* a = b.Section("g1", 1);
    tSection* s = b.Section("g1", 2);
    b.Place(b.Assign("u", "ua", a, 1), 1, 1, true);
    ta = b.Place(b.Assign("t", "ta", a, 1), 1, 2);
    b.Place(b.Assign("u", "ub", a, 1), 1, 3);
    b.Place(b.Assign("t", "tc", a, 1), 2, 1);
    b.Place(b.Assign("v", "va", a, 1), 2, 2);
    b.Place(b.Assign("w", "wa", a, 1), 2, 3);
    b.Place(b.Assign("v", "vc", s, 1), 1, 1, true);
    b.Place(b.Assign("u", "uc", s, 1), 1, 2);
    tb = b.Place(b.Assign("t", "tb", s, 1), 1, 3);
    b.Place(b.Assign("u", "ud", s, 1), 2, 1, true);
    b.Place(b.Assign("w", "wb", s, 1), 2, 2);
    b.Place(b.Assign("v", "vd", s, 1), 2, 3, lockVd);
    SchoolData().InitAllCounters();
  }

  // Whether some single move of the pass that keeps every rule brings a teacher in on fewer days.
  static bool SomeSingleMoveSavesADay() {
    const int before = MeasureQuality().teacherDays;
    TCompactionMove move;
    for (tHour* hour : SchoolData().Hours()) {
      for (int d = 1; d <= SchoolData().DayCount(); ++d) {
        for (int p = 1; p <= SchoolData().DayLen(); ++p) {
          if (!move.Build(*hour, d, p)) continue;
          move.Apply();
          const bool saves = MeasureQuality().teacherDays < before && move.KeepsRules();
          move.Undo();
          if (saves) return true;
        }
      }
    }
    return false;
  }

  SchoolBuilder b;
  tHour* ta = nullptr;
  tHour* tb = nullptr;
  ScriptedPort port;
};

TEST_F(CompactionTeacherDaysTest, ADayEmptiesOnlyWhenAllItsLessonsCanLeave) {
  struct Case {
    const char* name;
    bool lockVd;  // v's lesson that tb would change places with stays
    int emptied;
    int teacherDaysAfter;
  };
  const Case cases[] = {
      {"both of t's lessons change places with v's", false, 1, 5},
      // tb could go only where w's lesson stands, which would bring w in on day 1: nothing moves.
      {"one of them cannot leave", true, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.lockVd);
    ASSERT_EQ(MeasureQuality().teacherDays, 7);
    EXPECT_FALSE(SomeSingleMoveSavesADay());
    const TLockedPlaces locked = LockedPlaces();
    const TLimitExcess excess = LimitExcess();

    const TTeacherDaysStep step = EmptyTeacherDays(10);
    EXPECT_EQ(step.emptied, c.emptied);
    const TQuality after = MeasureQuality();
    EXPECT_EQ(after.teacherDays, c.teacherDaysAfter);
    EXPECT_EQ(after.lateStarts + after.sectionGaps, 0);
    EXPECT_EQ(after.teacherGaps, 0);
    EXPECT_EQ(ta->Day(), c.emptied == 1 ? 2 : 1);
    EXPECT_EQ(tb->Day(), c.emptied == 1 ? 2 : 1);
    ExpectTimetableSound(locked);
    ExpectNoNewExcess(excess, LimitExcess());
  }
}

}  // namespace
}  // namespace vantorel
