// Blocks change places with their Kempe chain: the lessons of the other window come back the other
// way, however long they are, as long as each lies wholly within its window and none is locked.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Compaction.h"
#include "model/Hour.h"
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

}  // namespace
}  // namespace vantorel
