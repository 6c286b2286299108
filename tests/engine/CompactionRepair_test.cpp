// The compaction pass's ejection chains: a late start that no single move of the pass can take
// away, since the only lesson that may fill it needs a teacher whose lesson elsewhere must first
// move out of the way.
#include "engine/CompactionRepair.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/Compaction.h"
#include "engine/CompactionCost.h"
#include "engine/CompactionMove.h"
#include "engine/Quality.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

// Two days of four periods. Section g1/1 has a, b at periods 2-3 of day 1 and c, x at periods 1-2 of
// day 2: its pupils wait period 1 of day 1, where the teachers of a, b and c are busy (and those of a
// and b all day 2). Only x (zaid)
// may come there, but zaid holds the meeting y of g1/2 there (a section without pupils, closed on
// day 2 and at period 3 of day 1, with zaid's locked meeting at period 2): y cannot change places
// with x, and y moved alone to period 4 gives zaid a gap, which the pass's walk refuses. y to period
// 4, then x to period 1, takes the late start away.
class CompactionRepairTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(2, 4).Grade("g1", 2).Subject("a").Subject("b").Subject("c").Subject("d").Subject("m").Subject("n");
    for (const char* t : {"huda", "omar", "sami", "zaid"}) b.Teacher(t);
    tSection* pupils = b.Section("g1", 1);
    tSection* meeting = b.Section("g1", 2);
    meeting->SetWithoutPupils(true);
    for (int p = 1; p <= 4; ++p) meeting->SetState(2, p, tStateValue::SectionClosed);
    meeting->SetState(1, 3, tStateValue::SectionClosed);
    for (const char* t : {"huda", "omar", "sami"}) b.TeacherNamed(t)->SetState(1, 1, tStateValue::TeacherBusy);
    for (const char* t : {"huda", "omar"}) {
      for (int p = 1; p <= 4; ++p) b.TeacherNamed(t)->SetState(2, p, tStateValue::TeacherBusy);
    }
    b.Place(b.Assign("huda", "a", pupils, 1), 1, 2);
    b.Place(b.Assign("omar", "b", pupils, 1), 1, 3);
    b.Place(b.Assign("sami", "c", pupils, 1), 2, 1);
    x = b.Place(b.Assign("zaid", "d", pupils, 1), 2, 2);
    y = b.Place(b.Assign("zaid", "m", meeting, 1), 1, 1);
    b.Place(b.Assign("zaid", "n", meeting, 1), 1, 2, true);
    SchoolData().InitAllCounters();
  }

  // Whether some single move of the pass that keeps every rule takes the late start away.
  bool SomeSingleMoveFills() {
    TCompactionMove move;
    for (tHour* hour : SchoolData().Hours()) {
      for (int d = 1; d <= SchoolData().DayCount(); ++d) {
        for (int p = 1; p <= SchoolData().DayLen(); ++p) {
          if (!move.Build(*hour, d, p)) continue;
          move.Apply();
          const bool fills = LateStartsOnDay(*b.Section("g1", 1), 1) == 0 && move.KeepsRules();
          move.Undo();
          if (fills) return true;
        }
      }
    }
    return false;
  }

  SchoolBuilder b;
  tHour* x = nullptr;
  tHour* y = nullptr;
  ScriptedPort port;
};

TEST_F(CompactionRepairTest, ALateStartThatNeedsALessonMovedOutOfTheWayIsTakenAway) {
  const TLockedPlaces locked = LockedPlaces();
  const TLimitExcess excess = LimitExcess();
  const int64_t before = CompactionMeasure(MeasureQuality());
  EXPECT_EQ(MeasureQuality().lateStarts, 1);
  EXPECT_FALSE(SomeSingleMoveFills());

  const TCompactionRepair r = RepairSectionDays(5);
  EXPECT_EQ(r.filled, 1);
  const TQuality after = MeasureQuality();
  EXPECT_EQ(after.lateStarts, 0);
  EXPECT_EQ(after.sectionGaps, 0);
  EXPECT_LT(CompactionMeasure(after), before);
  EXPECT_EQ(x->Day(), 1);
  EXPECT_EQ(x->Lesson(), 1);
  EXPECT_EQ(y->Day(), 1);
  EXPECT_EQ(y->Lesson(), 4);
  ExpectTimetableSound(locked);
  ExpectNoNewExcess(excess, LimitExcess());
}

// The pass's walk alone leaves the late start; its last step takes it away.
TEST_F(CompactionRepairTest, ThePassEndsWithoutTheLateStart) {
  TCompactionOptions options;
  options.seconds = 600;
  const TCompactionResult r = CompactTimetable(options);
  EXPECT_EQ(r.before.lateStarts, 1);
  EXPECT_EQ(r.after.lateStarts, 0);
  EXPECT_EQ(r.after.sectionGaps, 0);
  EXPECT_EQ(TestSchool().DonePeriodCount(), 6);
}

// Two days of three periods and one room, r1, for subjects a and b. Section g1/1 waits period 1 of
// day 1, where only huda's lesson x of a (the last of its day 2) may come, but r1 is taken there by
// sami's lesson y of b, the only lesson of g1/2 that day; g1/2 in turn waits period 1 of day 2,
// where r1 is free. One chain, y there and then x to period 1 of day 1, takes both late starts away;
// the teacher of the only other lessons, omar, is busy at period 1 of day 1.
class CompactionRoomChainTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(2, 3).Grade("g1", 2).Subject("a").Subject("b").Subject("c");
    for (const char* t : {"huda", "omar", "sami"}) b.Teacher(t);
    tRoom* room = b.school().CreateRoom("r1");
    for (const char* subject : {"a", "b"}) {
      room->AddSubject(b.SubjectNamed(subject));
      b.SubjectNamed(subject)->SetMaxHalls(1);
    }
    b.TeacherNamed("omar")->SetState(1, 1, tStateValue::TeacherBusy);
    tSection* first = b.Section("g1", 1);
    tSection* second = b.Section("g1", 2);
    tElement* c = b.Assign("omar", "c", first, 2);
    b.Place(c, 1, 2);
    b.Place(c, 2, 1);
    x = b.Place(b.Assign("huda", "a", first, 1), 2, 2);
    y = b.Place(b.Assign("sami", "b", second, 1), 1, 1);
    b.Place(b.Assign("omar", "c", second, 1), 2, 2);
    SchoolData().InitAllCounters();
  }

  SchoolBuilder b;
  tHour* x = nullptr;
  tHour* y = nullptr;
  ScriptedPort port;
};

// Without the chain through the room, g1/2's own late start would be filled first (y alone), and
// g1/1's only in a second round.
TEST_F(CompactionRoomChainTest, ALessonInTheOnlyRoomMovesIntoAFreePeriodOfItsOwnSectionFirst) {
  const TLockedPlaces locked = LockedPlaces();
  const TLimitExcess excess = LimitExcess();
  EXPECT_EQ(MeasureQuality().lateStarts, 2);
  const TCompactionRepair r = RepairSectionDays(4);
  EXPECT_EQ(r.filled, 1);
  const TQuality after = MeasureQuality();
  EXPECT_EQ(after.lateStarts, 0);
  EXPECT_EQ(after.sectionGaps, 0);
  EXPECT_EQ(std::make_pair(x->Day(), x->Lesson()), std::make_pair(1, 1));
  EXPECT_EQ(std::make_pair(y->Day(), y->Lesson()), std::make_pair(2, 1));
  ExpectTimetableSound(locked);
  ExpectNoNewExcess(excess, LimitExcess());
}

}  // namespace
}  // namespace vantorel
