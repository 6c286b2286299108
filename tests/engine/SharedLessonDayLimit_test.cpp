// A teacher's daily maximum holds for every teacher of a shared lesson, not only for the one whose
// lesson stands in the way: the search, the completion and the compaction all keep it.
#include <gtest/gtest.h>

#include "engine/Compaction.h"
#include "engine/Completion.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

class SharedLessonDayLimitTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

// One day of two periods. The lab, taught by zaid and huda together in s1, can only go to period 1
// (period 2 of s1 is closed), where zaid teaches math in s2; math could move to period 2. huda
// already teaches art at period 2, and her maximum for the day is `hudaMax`.
struct TSecondTeacherFull {
  SchoolBuilder b;
  tHour* lab = nullptr;
  tHour* math = nullptr;
  explicit TSecondTeacherFull(int hudaMax) {
    b.Days(1, 2).Grade("g1", 3).Subject("lab").Subject("math").Subject("art").Teacher("zaid").Teacher("huda");
    b.TeacherNamed("huda")->SetMaxOnDay(1, hudaMax);
    tSection* s1 = b.Section("g1", 1);
    s1->SetState(1, 2, tStateValue::SectionClosed);
    lab = b.AssignJoint({"zaid", "huda"}, "lab", s1, 1)->MyHours().front();
    math = b.Place(b.Assign("zaid", "math", b.Section("g1", 2), 1), 1, 1);
    b.Place(b.Assign("huda", "art", b.Section("g1", 3), 1), 1, 2);
  }
};

TEST_F(SharedLessonDayLimitTest, SearchAndCompletionMoveTheFirstTeachersLessonOnlyWhenTheSecondHasRoom) {
  struct Case {
    const char* name;
    int hudaMax;
    bool placed;
  };
  const Case cases[] = {{"huda's day is full", 1, false}, {"huda has room", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool completion : {false, true}) {
      SCOPED_TRACE(completion ? "completion" : "search");
      ResetSchoolData();
      TSecondTeacherFull s(c.hudaMax);
      const bool placed = completion ? CompleteTimetable().remainingAfter == 0 : s.lab->RunOk();
      EXPECT_EQ(placed, c.placed);
      EXPECT_EQ(s.lab->done(), c.placed);
      EXPECT_EQ(s.math->Lesson(), c.placed ? 2 : 1);
      EXPECT_TRUE(LimitExcess().empty());
    }
  }
}

// Two days of three periods. The lab (zaid and huda) stands alone on day 2; on day 1 huda teaches
// art (locked) at period 1 and zaid math at period 3. Taking the lab to period 2 of day 1 would save
// both teachers a day without a gap, which the compaction does only when huda's maximum allows it.
// The lab's section is closed at period 1, so that period 2 is no late start on either day.
TEST_F(SharedLessonDayLimitTest, CompactionKeepsTheSecondTeachersDailyMaximum) {
  for (const int hudaMax : {1, 2}) {
    SCOPED_TRACE(hudaMax);
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(2, 3).Grade("g1", 3).Subject("lab").Subject("math").Subject("art").Teacher("zaid").Teacher("huda");
    b.TeacherNamed("huda")->SetMaxOnDay(1, hudaMax);
    for (int day : {1, 2}) b.Section("g1", 1)->SetState(day, 1, tStateValue::SectionClosed);
    tHour* lab = b.Place(b.AssignJoint({"zaid", "huda"}, "lab", b.Section("g1", 1), 1), 2, 2);
    b.Place(b.Assign("huda", "art", b.Section("g1", 3), 1), 1, 1, true);
    b.Place(b.Assign("zaid", "math", b.Section("g1", 2), 1), 1, 3, true);
    CompactTimetable();
    EXPECT_EQ(lab->Day(), hudaMax == 1 ? 2 : 1);
    EXPECT_TRUE(LimitExcess().empty());
  }
}

}  // namespace
}  // namespace vantorel
