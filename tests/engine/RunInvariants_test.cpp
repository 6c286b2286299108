// After a whole-school run on generated schools, the timetable is checked from the session list alone
// (support/SoundTimetable): a second, independent opinion on what was placed.
#include <gtest/gtest.h>

#include "generator/SchoolGenerator.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

class RunInvariantsTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

TEST_F(RunInvariantsTest, GeneratedSchoolsAreScheduledSoundlyAndTheSameEveryTime) {
  for (int sections : {4, 12}) {
    SCOPED_TRACE(testing::Message() << sections << " sections");
    TSchoolShape shape;
    shape.sections = sections;
    shape.lockedSectionEvery = 3;
    ResetSchoolData();
    GenerateSchool(shape, TestSchool());
    const TLockedPlaces locked = LockedPlaces();
    ASSERT_FALSE(locked.empty()) << "the generator should lock some lessons";
    TestSchool().RunAll();
    EXPECT_EQ(TestSchool().RemainPeriodCount(), 0);
    ExpectTimetableSound(locked);
    EXPECT_EQ(LimitExcess(), TLimitExcess{});
    const auto first = SessionPlaces();

    ResetSchoolData();
    GenerateSchool(shape, TestSchool());
    TestSchool().RunAll();
    EXPECT_EQ(SessionPlaces(), first) << "the same data gave another timetable";
  }
}

}  // namespace
}  // namespace vantorel
