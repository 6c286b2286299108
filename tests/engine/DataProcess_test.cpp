// The run driver: element order, sweeps, the section-by-section fallback and runs on one day.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/SessionPlaces.h"

namespace vantorel {
namespace {

// Two sections of 12 periods a week in 5 days of 6 periods: math, a two-period lab and art.
void BuildSmallSchool() {
  // A fresh builder fills the fixture's school so that every total agrees. Each section needs 5 +
  // 4 + 3 = 12 periods, which is the grade's total. Each teacher's load is twice that teacher's
  // periods in one section (math 10, lab 8, art 6).
  SchoolBuilder b;
  b.Days(5, 6).Grade("g1", 2, 12).Subject("math").Subject("lab", 2).Subject("art");
  b.Teacher("zaid", 10).Teacher("huda", 8).Teacher("amal", 6);
  for (int k = 1; k <= 2; ++k) {
    b.Assign("zaid", "math", b.Section("g1", k), 5);
    b.Assign("huda", "lab", b.Section("g1", k), 4);
    b.Assign("amal", "art", b.Section("g1", k), 3);
  }
}

// The port member records every message shown during a test; the first test checks that it is
// still empty after a run over a complete timetable.
class DataProcessTest : public SchoolFixture {
 protected:
  ScriptedPort port;
};

TEST_F(DataProcessTest, RunAllPlacesAConsistentSchoolTheSameWayEveryTime) {
  BuildSmallSchool();
  school().RunAll();
  EXPECT_EQ(school().RemainPeriodCount(), 0);
  for (const tElement* element : school().Elements()) {
    EXPECT_EQ(element->DoneCount(), element->MyHoursCount());
  }
  // The snapshot is compared with a second school built the same way after ResetSchoolData, so
  // equal places mean the run is repeatable and not merely successful.
  const TPlaces first = SessionPlaces();

  ResetSchoolData();
  BuildSmallSchool();
  school().RunAll();
  EXPECT_EQ(SessionPlaces(), first);

  // A second run over a complete timetable moves nothing.
  school().RunAll();
  EXPECT_EQ(SessionPlaces(), first);
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(DataProcessTest, RunAllRespectsTheDailyShareOfEachElement) {
  BuildSmallSchool();
  school().RunAll();
  // Five math periods over five days: one a day in each section.
  for (const tElement* element : school().Elements()) {
    if (element->subject()->name() != "math") continue;
    // Days are numbered from 1, so index 0 is unused and stays 0 in the expected vector.
    std::vector<int> perDay(6, 0);
    for (const tHour* hour : element->MyHours()) ++perDay[static_cast<size_t>(hour->Day())];
    EXPECT_EQ(perDay, (std::vector<int>{0, 1, 1, 1, 1, 1}));
  }
}

TEST_F(DataProcessTest, JointLessonsAreBookedForEveryTeacherAtOnce) {
  SchoolBuilder b;
  b.Days(3, 4).Grade("g1", 2, 12).Subject("sport").Subject("math").Teacher("zaid").Teacher("amal");
  // Both grids must hold the very same session object at its day and period, so one placement
  // books both teachers together.
  b.SubjectNamed("sport")->Setshared(true);
  tElement* sport = b.AssignJoint({"zaid", "amal"}, "sport", b.Section("g1", 1), 3);
  b.Assign("zaid", "math", b.Section("g1", 2), 6);
  b.Assign("amal", "math", b.Section("g1", 1), 6);
  school().RunAll();
  ASSERT_EQ(sport->DoneCount(), 3);
  for (const tHour* hour : sport->MyHours()) {
    EXPECT_EQ(b.TeacherNamed("zaid")->GetSessionTbl(hour->Day(), hour->Lesson()), hour);
    EXPECT_EQ(b.TeacherNamed("amal")->GetSessionTbl(hour->Day(), hour->Lesson()), hour);
  }
}

TEST_F(DataProcessTest, SortElementsByLengthCountSparePeriodsAndSection) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g1", 2).Subject("math").Subject("lab", 2).Subject("art");
  b.Teacher("zaid", 6).Teacher("amal", 3).Teacher("huda", 2);
  tElement* mathZaid = b.Assign("zaid", "math", b.Section("g1", 2), 3);
  tElement* mathAmal = b.Assign("amal", "math", b.Section("g1", 1), 3);
  tElement* artZaid = b.Assign("zaid", "art", b.Section("g1", 2), 4);
  tElement* lab = b.Assign("huda", "lab", b.Section("g1", 2), 2);
  tElement* artAmal = b.Assign("amal", "art", b.Section("g1", 2), 3);
  // SortElements reorders the school's element list in place; the order is read back through
  // Elements().
  school().SortElements();
  // Longest sessions, then most periods, then fewest spare periods (zaid 24, amal 27), then section.
  const std::vector<tElement*> expected{lab, artZaid, mathZaid, mathAmal, artAmal};
  std::vector<tElement*> actual;
  for (tElement* element : school().Elements()) actual.push_back(element);
  EXPECT_EQ(actual, expected);
}

TEST_F(DataProcessTest, RunHourOnDayPlacesOnThatDayOnlyAndForgetsTheDay) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g1", 1).Subject("math").Teacher("zaid");
  tSection* s1 = b.Section("g1");
  tElement* math = b.Assign("zaid", "math", s1, 3);
  ASSERT_TRUE(school().RunHourOnDay(math, 4));
  const tHour* placed = math->MyHours().front();
  EXPECT_EQ(placed->Day(), 4);
  // The day given to RunHourOnDay is cleared from the session once it is placed.
  EXPECT_EQ(placed->SpecifiedDay(), 0);

  // With every period of day 2 closed for the section, the call must fail. The one session already
  // placed stays, and no session keeps day 2 as its specified day.
  for (int p = 1; p <= 6; ++p) s1->SetState(2, p, tStateValue::SectionClosed);
  EXPECT_FALSE(school().RunHourOnDay(math, 2));
  EXPECT_EQ(math->DoneCount(), 1);
  for (const tHour* hour : math->MyHours()) EXPECT_EQ(hour->SpecifiedDay(), 0);
}

TEST_F(DataProcessTest, ElementRunStopsAtItsFirstFailureAndKeepsWhatItPlaced) {
  SchoolBuilder b;
  b.Days(1, 3).Grade("g1", 1).Subject("math").Teacher("zaid");
  tSection* s1 = b.Section("g1");
  s1->SetState(1, 2, tStateValue::SectionClosed);
  s1->SetState(1, 3, tStateValue::SectionClosed);
  tElement* math = b.Assign("zaid", "math", s1, 3);
  // Only period 1 of the single day is open. The first call reports true with one of the three
  // sessions placed; the second call finds no open cell and reports false.
  EXPECT_TRUE(math->runAll());
  EXPECT_EQ(math->DoneCount(), 1);
  EXPECT_FALSE(math->runAll());
}

TEST_F(DataProcessTest, SectionBySectionKeepsLockedSessions) {
  SchoolBuilder b;
  b.Days(2, 3).Grade("g1", 1).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
  tSection* s1 = b.Section("g1");
  tElement* art = b.Assign("amal", "art", s1, 2);
  tElement* math = b.Assign("zaid", "math", s1, 2);
  // The last argument locks the session at day 1, period 1. The fallback may empty the section but
  // must leave this session where it is.
  tHour* locked = b.Place(art, 1, 1, true);
  // zaid can never teach: math stays short and the fallback empties the section.
  for (int d = 1; d <= 2; ++d) {
    for (int p = 1; p <= 3; ++p) b.TeacherNamed("zaid")->SetState(d, p, tStateValue::TeacherBusy);
  }
  school().RunAll();
  EXPECT_EQ(math->DoneCount(), 0);
  EXPECT_TRUE(locked->done());
  EXPECT_TRUE(locked->locked());
  EXPECT_EQ(std::make_tuple(locked->Day(), locked->Lesson()), std::make_tuple(1, 1));
  EXPECT_EQ(art->DoneCount(), 2);
}

// An assignment spread over two sections (older files) is never placed by the search, so the
// fallback must not empty its first section for it: art keeps the place it was given.
TEST_F(DataProcessTest, SectionBySectionLeavesSectionsOfAnAssignmentItCannotPlace) {
  SchoolBuilder b;
  b.Days(2, 3).Grade("g1", 2).Subject("math").Subject("art").Teacher("zaid").Teacher("amal");
  tElement* art = b.Assign("amal", "art", b.Section("g1", 1), 1);
  tElement* spread = b.Assign("zaid", "math", b.Section("g1", 1), 2);
  spread->addUpSection(b.Section("g1", 2));
  // The period count is set after the second section is added, as the other tests do so that the
  // session is made for both sections.
  spread->SetPeriodCount(2);
  // An unlocked placement is used on purpose: even a session the person did not lock must survive
  // the fallback here.
  tHour* placed = b.Place(art, 2, 3);
  school().RunAll();
  EXPECT_EQ(spread->DoneCount(), 0);
  EXPECT_EQ(std::make_tuple(placed->done(), placed->Day(), placed->Lesson()), std::make_tuple(true, 2, 3));
}

TEST_F(DataProcessTest, RunSectionAndRunTeacherTakeOnlyTheirElements) {
  BuildSmallSchool();
  // This builder is used only to look up the small school's sections and teacher by name.
  SchoolBuilder b;
  school().RunSection(b.Section("g1", 2));
  // Running section 2 leaves all 12 periods of section 1 unplaced.
  EXPECT_EQ(b.Section("g1", 1)->RemainPeriodCount(), 12);
  EXPECT_EQ(b.Section("g1", 2)->RemainPeriodCount(), 0);

  school().RunTeacher(b.TeacherNamed("amal"));
  for (const tElement* element : school().Elements()) {
    const bool amals = element->IsTeacher(b.TeacherNamed("amal"));
    const bool secondSection = element->section() == b.Section("g1", 2);
    // After RunTeacher, an element is complete exactly when it belongs to that teacher or to the
    // section already run.
    EXPECT_EQ(element->RemainPeriodCount() == 0, amals || secondSection);
  }
}

}  // namespace
}  // namespace vantorel
