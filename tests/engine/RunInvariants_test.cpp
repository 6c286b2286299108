// After a whole-school run on generated schools, the timetable is checked from the session list alone,
// without the engine's or the grid's own tests: a second, independent opinion on what was placed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "generator/SchoolGenerator.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/StateValue.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"

namespace vantorel {
namespace {

using Cell = std::tuple<const void*, int, int>;  // owner, day, period

// Every rule a finished timetable must keep, recomputed from the sessions and the stored marks.
void ExpectTimetableSound(const std::map<int, std::pair<int, int>>& lockedBefore) {
  auto& school = TestSchool();
  std::set<Cell> taken;
  std::map<std::pair<const tTeacher*, int>, int> teacherDay;
  for (const tHour* hour : school.Hours()) {
    if (!hour->done()) continue;
    SCOPED_TRACE(testing::Message() << "session " << hour->ndx());
    const tElement* element = hour->Element();
    const int last = hour->Lesson() + hour->SessionLen() - 1;
    ASSERT_GE(hour->Day(), 1);
    ASSERT_LE(hour->Day(), school.DayCount());
    ASSERT_GE(hour->Lesson(), 1);
    ASSERT_LE(last, school.DayLen());
    for (int period = hour->Lesson(); period <= last; ++period) {
      for (const tSection* section : element->UpSections()) {
        EXPECT_TRUE(taken.insert({section, hour->Day(), period}).second) << "section double-booked";
        EXPECT_NE(section->GetStateTbl(hour->Day(), period), tStateValue::SectionClosed) << "lesson in a closed period";
      }
      for (int t = 0; t < element->UpTeacherCount(); ++t) {
        const tTeacher* teacher = element->GetUpTeacher(t);
        EXPECT_TRUE(taken.insert({teacher, hour->Day(), period}).second) << "teacher double-booked";
        EXPECT_NE(teacher->GetStateTbl(hour->Day(), period), tStateValue::TeacherBusy) << "lesson in a busy period";
        ++teacherDay[{teacher, hour->Day()}];
      }
    }
  }
  for (const auto& [key, count] : teacherDay) {
    EXPECT_LE(count, key.first->MaxOnDay(key.second)) << key.first->name() << " on day " << key.second;
  }
  for (const auto& [session, place] : lockedBefore) {
    const tHour* hour = school.GetHour(session);
    EXPECT_TRUE(hour->done() && hour->locked());
    EXPECT_EQ(std::make_pair(hour->Day(), hour->Lesson()), place) << "a locked lesson moved";
  }
}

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
    std::map<int, std::pair<int, int>> locked;
    for (const tHour* hour : TestSchool().Hours()) {
      if (hour->locked()) locked[hour->ndx()] = {hour->Day(), hour->Lesson()};
    }
    ASSERT_FALSE(locked.empty()) << "the generator should lock some lessons";
    TestSchool().RunAll();
    EXPECT_EQ(TestSchool().RemainPeriodCount(), 0);
    ExpectTimetableSound(locked);
    const auto first = SessionPlaces();

    ResetSchoolData();
    GenerateSchool(shape, TestSchool());
    TestSchool().RunAll();
    EXPECT_EQ(SessionPlaces(), first) << "the same data gave another timetable";
  }
}

}  // namespace
}  // namespace vantorel
