// The completion pass: on the generated schools where the run leaves lessons it places every one,
// the timetable keeps every rule (the independent checker of the compaction tests), locked lessons
// stay, and the same school gives the same timetable again.
#include "engine/Completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/SchoolGenerator.h"
#include "model/BusyMarks.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/ArtInMusicsWay.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"
#include "support/SoundTimetable.h"

namespace vantorel {
namespace {

class CompletionTest : public SchoolFixture {
 protected:
  TCompletionResult RunAndComplete(const TSchoolShape& shape) {
    ResetSchoolData();
    GenerateSchool(shape, TestSchool());
    TestSchool().RunAll();
    locked = LockedPlaces();
    excess = LimitExcess();
    return CompleteTimetable();
  }

  ScriptedPort port;
  TLockedPlaces locked;
  TLimitExcess excess;  // what the run left over a limit
};

TSchoolShape LongDays(uint64_t seed) {
  TSchoolShape shape;
  shape.sections = 35;
  shape.dayCount = 6;
  shape.dayLen = 11;
  shape.seed = seed;
  return shape;
}

TSchoolShape Shifts(int sections, int sectionPeriods, int loadCap) {
  TSchoolShape shape = LongDays(1);
  shape.sections = sections;
  shape.maxSessionLen = 1;
  shape.sectionPeriods = sectionPeriods;
  if (loadCap > 0) shape.teacherLoadCap = loadCap;
  shape.highLoadCap = 48;
  shape.unavailablePerTeacher = 4;
  return shape;
}

// Most teachers at 90 % or more of their open periods, with many blocks: the chains alone leave
// lessons here, the walk that follows places them.
TSchoolShape TightTeachers(uint64_t seed) {
  TSchoolShape shape;
  shape.sections = 60;
  shape.teacherLoadCap = 40;
  shape.unavailablePerTeacher = 6;
  shape.seed = seed;
  return shape;
}

// Fewer sections, but every teacher unavailable at eight periods: the chains and the plain walks
// leave a lesson here, circling round the same few; the walk that weighs what it displaces places it.
TSchoolShape UnavailableTeachers(uint64_t seed) {
  TSchoolShape shape;
  shape.sections = 20;
  shape.teacherLoadCap = 40;
  shape.unavailablePerTeacher = 8;
  shape.seed = seed;
  return shape;
}

// A school made from a full timetable: every lesson has a place.
TSchoolShape TimetableFirst(TSchoolShape shape) {
  shape.timetableFirst = true;
  shape.unavailablePerTeacher = 4;
  return shape;
}

TEST_F(CompletionTest, PlacesEveryLessonTheRunLeftKeepingEveryRule) {
  struct Case {
    const char* name;
    TSchoolShape shape;
  };
  for (const Case& c : {Case{"g35-6x11 seed 1", LongDays(1)}, Case{"g35-6x11 seed 2", LongDays(2)},
                        Case{"shifts35", Shifts(35, 39, 0)}, Case{"shifts60", Shifts(60, 33, 12)},
                        Case{"timetable first, g35-6x11", TimetableFirst(LongDays(1))},
                        Case{"timetable first, shifts35", TimetableFirst(Shifts(35, 39, 0))},
                        Case{"tight teachers seed 5", TightTeachers(5)},
                        Case{"unavailable teachers seed 3", UnavailableTeachers(3)},
                        Case{"unavailable teachers seed 4", UnavailableTeachers(4)}}) {
    SCOPED_TRACE(c.name);
    const TCompletionResult r = RunAndComplete(c.shape);
    EXPECT_GT(r.remainingBefore, 0) << "the run should leave lessons here";
    EXPECT_EQ(r.remainingAfter, 0);
    EXPECT_EQ(TestSchool().RemainPeriodCount(), 0);
    ASSERT_FALSE(locked.empty()) << "the generator should lock some lessons";
    ExpectTimetableSound(locked);
    ExpectNoNewExcess(excess, LimitExcess());
    // The list names exactly the lessons that stand past their daily share.
    for (tHour* hour : r.pastDailyShare) EXPECT_FALSE(WithinDailyShare(*hour)) << "session " << hour->ndx();
    int past = 0;
    for (tHour* hour : TestSchool().Hours()) past += hour->done() && !WithinDailyShare(*hour) ? 1 : 0;
    EXPECT_GE(past, static_cast<int>(r.pastDailyShare.size()));
  }
}

TEST_F(CompletionTest, RepeatsItself) {
  const TCompletionResult first = RunAndComplete(Shifts(35, 39, 0));
  const TPlaces places = SessionPlaces();
  const TCompletionResult second = RunAndComplete(Shifts(35, 39, 0));
  EXPECT_EQ(SessionPlaces(), places) << "the same school gave another timetable";
  EXPECT_EQ(second.tests, first.tests);
}

TEST_F(CompletionTest, KeepsTheDailyShareWhenAskedTo) {
  ResetSchoolData();
  GenerateSchool(LongDays(1), TestSchool());
  TestSchool().RunAll();
  TCompletionOptions options;
  options.passDailyShare = false;
  const TCompletionResult r = CompleteTimetable(options);
  EXPECT_EQ(r.placedPastShare, 0);
  EXPECT_GT(r.remainingAfter, 0) << "within the share some lessons cannot be placed on this school";
  EXPECT_EQ(r.remainingAfter, TestSchool().RemainPeriodCount());
  ExpectTimetableSound(LockedPlaces());
}

// The only cell music can take holds art, which could go to the free third period: the pass moves
// it there, unless art is locked.
TEST_F(CompletionTest, MovesLessonsOutOfTheWayButNeverALockedOne) {
  for (const bool lock : {true, false}) {
    SCOPED_TRACE(lock ? "art locked" : "art unlocked");
    ResetSchoolData();
    SchoolBuilder b;
    const tHour* artLesson = BuildArtInMusicsWay(b, lock);
    const TLockedPlaces lockedBefore = LockedPlaces();
    const TCompletionResult r = CompleteTimetable();
    ExpectTimetableSound(lockedBefore);
    if (lock) {
      EXPECT_EQ(r.remainingAfter, 1);
      EXPECT_EQ(artLesson->Lesson(), 1);
    } else {
      EXPECT_EQ(r.remainingAfter, 0);
      EXPECT_EQ(r.placedWithinShare, 1);
      EXPECT_EQ(artLesson->Lesson(), 3);
    }
  }
}

}  // namespace
// A lesson whose only cell has every room of its subject held by a lesson of another subject that
// the same laboratory serves: the walk moves that lesson away (it fits at the other period) and
// places the first. Without rooms the same school needs nothing moved.
TEST_F(CompletionTest, ALessonHoldingTheOnlyRoomIsMovedForALessonWithNoOtherCell) {
  ResetSchoolData();
  SchoolBuilder b;
  b.Days(1, 2).Subject("science").Subject("art").Teacher("zaid").Teacher("sami").Grade("g", 2);
  tElement* science = b.Assign("zaid", "science", b.Section("g", 1), 1);
  tHour* art = b.Place(b.Assign("sami", "art", b.Section("g", 2), 1), 1, 1);
  tRoom* lab = b.school().CreateRoom("lab");
  lab->AddSubject(b.SubjectNamed("science"));
  lab->AddSubject(b.SubjectNamed("art"));
  SetBusy(*b.TeacherNamed("zaid"), 1, 2);

  const TCompletionResult result = CompleteTimetable();
  EXPECT_EQ(result.remainingBefore, 1);
  EXPECT_TRUE(science->MyHours().front()->done());
  EXPECT_EQ(science->MyHours().front()->Lesson(), 1);
  EXPECT_TRUE(art->done());
  EXPECT_EQ(art->Lesson(), 2);
  EXPECT_EQ(TestSchool().RemainPeriodCount(), 0);
}

}  // namespace vantorel

namespace vantorel {
namespace {

// art is taught to both sections together; the second section is closed at period 2, so art can go
// only at period 1 of the day, where math of the first section stands. The run leaves art (it does
// not place lessons of several sections); the completion moves math to period 2 and places art in
// both sections.
TEST_F(CompletionTest, PlacesALessonOfSeveralSectionsMovingALessonOfOneOfThem) {
  ResetSchoolData();
  SchoolBuilder b;
  b.Days(1, 2).Grade("g", 2).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
  tSection* first = b.Section("g", 1);
  tSection* second = b.Section("g", 2);
  tElement* together = b.Assign("amal", "art", first, 1);
  together->addUpSection(second);
  together->SetPeriodCount(1);  // the session is made anew, for both sections
  tHour* math = b.Place(b.Assign("zaid", "math", first, 1), 1, 1);
  second->SetState(1, 2, tStateValue::SectionClosed);
  TestSchool().RunAll();
  const tHour* art = together->MyHours().front();
  ASSERT_FALSE(art->done());

  const TLockedPlaces lockedBefore = LockedPlaces();
  const TCompletionResult result = CompleteTimetable();
  EXPECT_EQ(result.remainingAfter, 0);
  ExpectTimetableSound(lockedBefore);
  ASSERT_TRUE(art->done());
  EXPECT_EQ(art->Lesson(), 1);
  EXPECT_EQ(second->GetSessionTbl(1, 1), art);
  EXPECT_EQ(math->Lesson(), 2);
}

// Five teachers meet together; the meeting's only open period holds a lesson of each of them, so
// placing it displaces five lessons, more than a placement of one teacher's lesson ever needs. The
// walk takes that many for a lesson of that many teachers, and each lesson goes to the other period.
TEST_F(CompletionTest, PlacesAMeetingOfManyTeachersMovingALessonOfEach) {
  ResetSchoolData();
  SchoolBuilder b;
  const std::initializer_list<std::string> staff = {"t1", "t2", "t3", "t4", "t5"};
  b.Days(1, 2).Grade("g", 5).Grade("staff", 1).Subject("lesson").Subject("meeting");
  for (const std::string& name : staff) b.Teacher(name);
  std::vector<tHour*> lessons;
  int k = 1;
  for (const std::string& name : staff)
    lessons.push_back(b.Place(b.Assign(name, "lesson", b.Section("g", k++), 1), 1, 1));
  tSection* room = b.Section("staff");
  tElement* meeting = b.AssignJoint(staff, "meeting", room, 1);
  room->SetState(1, 2, tStateValue::SectionClosed);

  const TLockedPlaces lockedBefore = LockedPlaces();
  const TCompletionResult result = CompleteTimetable();
  EXPECT_EQ(result.remainingAfter, 0);
  ExpectTimetableSound(lockedBefore);
  ASSERT_TRUE(meeting->MyHours().front()->done());
  EXPECT_EQ(meeting->MyHours().front()->Lesson(), 1);
  for (const tHour* lesson : lessons) EXPECT_EQ(lesson->Lesson(), 2);
}

// Art is taught to five sections together by a teacher busy at period 2; period 1 holds a lesson of
// each section, so placing art displaces five lessons of one teacher's grid each, more than a
// one-section lesson is ever let displace. The walk takes that many for a lesson of that many
// sections, and each displaced lesson goes to period 2.
TEST_F(CompletionTest, PlacesALessonOfManySectionsMovingALessonOfEach) {
  ResetSchoolData();
  SchoolBuilder b;
  const std::initializer_list<std::string> staff = {"t1", "t2", "t3", "t4", "t5"};
  b.Days(1, 2).Grade("g", 5).Subject("lesson").Subject("art").Teacher("amal");
  for (const std::string& name : staff) b.Teacher(name);
  std::vector<tHour*> lessons;
  int k = 1;
  for (const std::string& name : staff)
    lessons.push_back(b.Place(b.Assign(name, "lesson", b.Section("g", k++), 1), 1, 1));
  tElement* together = b.Assign("amal", "art", b.Section("g", 1), 1);
  for (int s = 2; s <= 5; ++s) together->addUpSection(b.Section("g", s));
  together->SetPeriodCount(1);  // the session is made anew, for all five sections
  b.TeacherNamed("amal")->SetState(1, 2, tStateValue::TeacherBusy);

  const TLockedPlaces lockedBefore = LockedPlaces();
  const TCompletionResult result = CompleteTimetable();
  EXPECT_EQ(result.remainingAfter, 0);
  ExpectTimetableSound(lockedBefore);
  const tHour* art = together->MyHours().front();
  ASSERT_TRUE(art->done());
  EXPECT_EQ(art->Lesson(), 1);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(b.Section("g", s)->GetSessionTbl(1, 1), art);
  for (const tHour* lesson : lessons) EXPECT_EQ(lesson->Lesson(), 2);
}

}  // namespace
}  // namespace vantorel
