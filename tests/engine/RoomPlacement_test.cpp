// Placing the lessons' rooms: home rooms, rooms of a subject, unavailable periods, blocks, lessons
// of several sections, rooms set by hand, too few rooms; checked by the independent RoomClashes. And
// the run's count of named rooms, which keeps a shared laboratory and a room's unavailable periods.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "base/Utils.h"
#include "engine/PlacementRules.h"
#include "engine/RoomCount.h"
#include "engine/RoomPlacement.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "support/EngineFixture.h"
#include "support/RoomClashes.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

using RoomPlacementTest = SchoolFixture;

// Grade g7 with two sections and g8 with one, 5 days of 6 periods; each teacher teaches one subject.
struct TRoomSchool {
  // The builder every room, section and lesson of this small school is made through; Room, Named
  // and Lesson reach the school through it.
  SchoolBuilder b;
  // Filled by the constructor and used by the cases as the owners of home rooms and lessons.
  tSection* s71 = nullptr;
  tSection* s72 = nullptr;
  tSection* s81 = nullptr;

  TRoomSchool() {
    b.Days(5, 6).Grade("g7", 2).Grade("g8", 1);
    // The 2 given to "lab" makes its lessons two-period blocks: the cases below expect a lab
    // lesson at period 1 to need its room at period 2 as well.
    b.Subject("math").Subject("science").Subject("physics").Subject("chem").Subject("lab", 2);
    b.Teacher("zaid").Teacher("sami").Teacher("huda").Teacher("amal").Teacher("omar");
    s71 = b.Section("g7", 1);
    s72 = b.Section("g7", 2);
    s81 = b.Section("g8", 1);
  }
  // Called with no subjects, this makes the rooms the cases use as home rooms, a hall or a spare
  // room.
  tRoom* Room(const std::string& name, std::initializer_list<const char*> subjects = {}) const {
    tRoom* room = b.school().CreateRoom(name);
    for (const char* subject : subjects) room->AddSubject(b.SubjectNamed(subject));
    return room;
  }
  tRoom* Named(const std::string& name) const { return b.school().FindRoom(name); }
  // The teacher's lesson of the subject for the section, placed at (day, period).
  tHour* Lesson(const char* teacher, const char* subject, tSection* section, int day, int period) {
    // Each call makes a new assignment of two periods a week and places only one of them, so each
    // name in a case stands for one hour.
    return b.Place(b.Assign(teacher, subject, section, 2), day, period);
  }
};

// "-" matches the "-" that Case::rooms uses for a lesson left without a room, so the expectations
// compare as plain strings.
std::string RoomOf(const tHour* hour) { return hour->Room() != nullptr ? hour->Room()->name() : "-"; }

struct Case {
  const char* name;
  TRoomPlacementMode mode;
  // Builds the school and answers the lessons to look at, by name.
  std::function<std::map<std::string, tHour*>(TRoomSchool&)> build;
  std::map<std::string, std::string> rooms;  // the room each lesson must be in, "-" for none
  // The lessons the placement says need a room; a lesson whose subject has no rooms and whose
  // section has no home room is not counted.
  int needing;
  // How many of those got one; the test expects needing minus placed entries in without, e.g. 2 -
  // 1 = 1 for "too few labs".
  int placed;
};

const Case kCases[] = {
    {"home rooms",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // 8/1 has no home room and math has no rooms, so its lesson needs none: needing is 2, not
       // 3.
       s.s71->SetHomeRoom(s.Room("r7a"));
       s.s72->SetHomeRoom(s.Room("r7b"));
       return std::map<std::string, tHour*>{{"7/1", s.Lesson("zaid", "math", s.s71, 1, 1)},
                                            {"7/2", s.Lesson("sami", "math", s.s72, 1, 1)},
                                            {"8/1 without a home room", s.Lesson("amal", "math", s.s81, 1, 1)}};
     },
     {{"7/1", "r7a"}, {"7/2", "r7b"}, {"8/1 without a home room", "-"}},
     2,
     2},
    {"a lab shared by two grades",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       s.s71->SetHomeRoom(s.Room("r7a"));
       // Science goes to the lab, not to 7/1's home room; 8/1's science lesson at another day
       // takes the same lab.
       s.Room("lab", {"science"});
       return std::map<std::string, tHour*>{{"7/1 science", s.Lesson("huda", "science", s.s71, 1, 2)},
                                            {"8/1 science", s.Lesson("huda", "science", s.s81, 2, 2)},
                                            {"7/1 math", s.Lesson("zaid", "math", s.s71, 1, 3)}};
     },
     {{"7/1 science", "lab"}, {"8/1 science", "lab"}, {"7/1 math", "r7a"}},
     3,
     3},
    {"a room unavailable at a period",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // lab1 is closed at (1, 3), so the day-1 lesson must take lab2; on day 2 both are open and
       // lab1 is expected.
       s.Room("lab1", {"science"})->SetUnavailable(1, 3, true);
       s.Room("lab2", {"science"});
       return std::map<std::string, tHour*>{{"day 1", s.Lesson("huda", "science", s.s71, 1, 3)},
                                            {"day 2", s.Lesson("sami", "science", s.s72, 2, 3)}};
     },
     {{"day 1", "lab2"}, {"day 2", "lab1"}},
     2,
     2},
    {"a block kept in one room",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // The block at (1, 1) also holds period 2, where lab1 is closed, so the whole block goes to
       // lab2.
       s.Room("lab1", {"lab"})->SetUnavailable(1, 2, true);
       s.Room("lab2", {"lab"});
       return std::map<std::string, tHour*>{{"block", s.Lesson("huda", "lab", s.s71, 1, 1)}};
     },
     {{"block", "lab2"}},
     1,
     1},
    {"a chain of moves frees a shared laboratory",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // r1 is closed at (1, 1), so physics can only take r2; chem is then left with r3, and
       // science with r4.
       s.Room("r1", {"physics"})->SetUnavailable(1, 1, true);
       s.Room("r2", {"physics", "chem"});
       s.Room("r3", {"chem", "science"});
       s.Room("r4", {"science"});
       return std::map<std::string, tHour*>{{"science", s.Lesson("huda", "science", s.s71, 1, 1)},
                                            {"chem", s.Lesson("amal", "chem", s.s72, 1, 1)},
                                            {"physics", s.Lesson("omar", "physics", s.s81, 1, 1)}};
     },
     {{"physics", "r2"}, {"chem", "r3"}, {"science", "r4"}},
     3,
     3},
    {"a teacher stays in one lab",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // The first lesson must take lab2, as lab1 is closed at (1, 1); at (1, 2) both are open and
       // the same teacher's lesson is still expected in lab2.
       s.Room("lab1", {"science"})->SetUnavailable(1, 1, true);
       s.Room("lab2", {"science"});
       return std::map<std::string, tHour*>{{"first", s.Lesson("huda", "science", s.s71, 1, 1)},
                                            {"next", s.Lesson("huda", "science", s.s72, 1, 2)}};
     },
     {{"first", "lab2"}, {"next", "lab2"}},
     2,
     2},
    {"a lesson of two sections",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       s.s71->SetHomeRoom(s.Room("r7a"));
       s.s72->SetHomeRoom(s.Room("r7b"));
       // One lesson of two sections, counted as one needing a room; it is expected in the first
       // section's home room.
       tElement* joint = s.b.Assign("zaid", "math", s.s71, 2);
       joint->addUpSection(s.s72);
       return std::map<std::string, tHour*>{{"together", s.b.Place(joint, 2, 4)}};
     },
     {{"together", "r7a"}},
     1,
     1},
    {"a hand-set room kept",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       s.s71->SetHomeRoom(s.Room("r7a"));
       tRoom* hall = s.Room("hall");
       tHour* math = s.Lesson("zaid", "math", s.s71, 3, 1);
       // true marks the room as set by hand; the hall serves no subject and is kept all the same,
       // while the lesson at (3, 2) gets the home room.
       math->SetRoom(hall, true);
       return std::map<std::string, tHour*>{{"by hand", math}, {"other", s.Lesson("zaid", "math", s.s71, 3, 2)}};
     },
     {{"by hand", "hall"}, {"other", "r7a"}},
     2,
     2},
    {"too few labs",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // Both lessons sit at (1, 3) with one lab: 7/1 gets it, 7/2 is left without.
       s.Room("lab", {"science"});
       return std::map<std::string, tHour*>{{"7/1", s.Lesson("huda", "science", s.s71, 1, 3)},
                                            {"7/2", s.Lesson("sami", "science", s.s72, 1, 3)}};
     },
     {{"7/1", "lab"}, {"7/2", "-"}},
     2,
     1},
    {"a lesson moves to free the only room another can take",
     TRoomPlacementMode::KeepCurrent,
     [](TRoomSchool& s) {
       tRoom* both = s.Room("lab1", {"physics", "chem"});
       s.Room("lab2", {"physics"});
       tHour* physics = s.Lesson("huda", "physics", s.s71, 1, 4);
       // false marks the room as not set by hand, so KeepCurrent may move physics to lab2 to give
       // chem lab1, the only room it can take.
       physics->SetRoom(both, false);
       return std::map<std::string, tHour*>{{"physics", physics}, {"chem", s.Lesson("omar", "chem", s.s72, 1, 4)}};
     },
     {{"physics", "lab2"}, {"chem", "lab1"}},
     2,
     2},
    {"a shared home room overflows into a spare room",
     TRoomPlacementMode::Fresh,
     [](TRoomSchool& s) {
       // Both sections' lessons sit at (2, 2) in one shared home room; the second overflows into
       // the spare room, which serves no subject.
       tRoom* shared = s.Room("r7");
       s.s71->SetHomeRoom(shared);
       s.s72->SetHomeRoom(shared);
       s.Room("spare");
       return std::map<std::string, tHour*>{{"7/1", s.Lesson("zaid", "math", s.s71, 2, 2)},
                                            {"7/2", s.Lesson("sami", "math", s.s72, 2, 2)}};
     },
     {{"7/1", "r7"}, {"7/2", "spare"}},
     2,
     2},
};

TEST_F(RoomPlacementTest, PlacesEachSmallSchoolsRooms) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own school from cleared data.
    ResetSchoolData();
    TRoomSchool s;
    const std::map<std::string, tHour*> lessons = c.build(s);
    const TRoomPlacementResult r = PlaceRooms(c.mode);
    for (const auto& [name, room] : c.rooms) EXPECT_EQ(RoomOf(lessons.at(name)), room) << name;
    EXPECT_EQ(r.needing, c.needing);
    EXPECT_EQ(r.placed, c.placed);
    // One entry in without per lesson left roomless.
    EXPECT_EQ(r.without.size(), static_cast<size_t>(c.needing - c.placed));
    // No case sets two hand rooms into a clash, so nothing is released.
    EXPECT_TRUE(r.handRoomsReleased.empty());
    ExpectRoomsSound();
    // Deterministic, and placing again changes nothing.
    EXPECT_EQ(PlaceRooms(c.mode).changed, 0);
    for (const auto& [name, room] : c.rooms) EXPECT_EQ(RoomOf(lessons.at(name)), room) << name;
  }
}

TEST_F(RoomPlacementTest, ALessonWithoutARoomIsExplainedBySubjectDayAndPeriods) {
  TRoomSchool s;
  s.Room("lab", {"lab"});
  // This block holds periods 3-4 and the next holds 4-5; with one lab they clash at period 4, so
  // the later one is left without a room.
  s.Lesson("huda", "lab", s.s71, 2, 3);
  tHour* left = s.Lesson("omar", "lab", s.s72, 2, 4);
  const TRoomPlacementResult r = PlaceRooms();
  ASSERT_EQ(r.without.size(), 1u);
  EXPECT_EQ(r.without[0].hour, left);
  const std::string& why = r.without[0].why;
  SCOPED_TRACE(why);
  // The reason must name the subject, the section's code, the weekday and the block's periods 4-5.
  EXPECT_NE(why.find("«lab»"), std::string::npos);
  EXPECT_NE(why.find(s.s72->code()), std::string::npos);
  EXPECT_NE(why.find(WeekdayName(2, s.b.school().FirstDay())), std::string::npos);
  EXPECT_NE(why.find("الحصص 4-5"), std::string::npos);
  EXPECT_NE(why.find("أقل من دروسها"), std::string::npos);
  // Reading the rooms as they stand gives the same reason and changes nothing.
  const TRoomPlacementResult read = RoomsAsTheyStand();
  ASSERT_EQ(read.without.size(), 1u);
  EXPECT_EQ(read.without[0].why, why);
  EXPECT_EQ(read.changed, 0);
}

TEST_F(RoomPlacementTest, AHandSetRoomThatIsTakenIsLetGoAndSaidSo) {
  TRoomSchool s;
  s.s71->SetHomeRoom(s.Room("r7a"));
  s.s72->SetHomeRoom(s.Room("r7b"));
  tHour* first = s.Lesson("zaid", "math", s.s71, 1, 1);
  tHour* second = s.Lesson("sami", "math", s.s72, 1, 1);
  // Both lessons sit at (1, 1) with r7b set by hand; the first keeps it, and the second is
  // released, reported and given r7a, as 7/1's lesson is in r7b.
  first->SetRoom(s.Named("r7b"), true);
  second->SetRoom(s.Named("r7b"), true);
  const TRoomPlacementResult r = PlaceRooms();
  EXPECT_EQ(RoomOf(first), "r7b");
  EXPECT_TRUE(first->RoomByHand());
  ASSERT_EQ(r.handRoomsReleased.size(), 1u);
  EXPECT_EQ(r.handRoomsReleased[0].hour, second);
  EXPECT_FALSE(second->RoomByHand());
  // Its home room is the one taken; the other section's home room is free, as that section is elsewhere.
  EXPECT_EQ(RoomOf(second), "r7a");
  ExpectRoomsSound();
}

TEST_F(RoomPlacementTest, TheRunAndAHandMovePlaceTheRoomsAndKeepTheOthers) {
  TRoomSchool s;
  s.s71->SetHomeRoom(s.Room("r7a"));
  s.s72->SetHomeRoom(s.Room("r7b"));
  s.s81->SetHomeRoom(s.Room("r8"));
  s.Room("lab", {"science"});
  for (tSection* section : {s.s71, s.s72, s.s81}) {
    s.b.Assign(section == s.s71 ? "zaid" : "sami", "math", section, 4);
    s.b.Assign("huda", "science", section, 2);
  }
  TestSchool().RunAll();
  const TRoomPlacementResult after = RoomsAsTheyStand();
  // Three sections of 4 math and 2 science periods each give 18 lessons, all needing a room: math
  // in the home rooms, science in the lab.
  EXPECT_EQ(after.needing, 18);
  EXPECT_EQ(after.placed, 18);
  ExpectRoomsSound();

  std::map<const tHour*, std::string> before;
  for (const tHour* hour : TestSchool().Hours()) before[hour] = RoomOf(hour);
  tElement* math = s.b.school().FindElement(s.s71, s.b.SubjectNamed("math"));
  tHour* moved = math->GetMyHour(0);
  // Deleting takes the lesson out of the timetable and clears its room.
  moved->Delete();
  EXPECT_EQ(RoomOf(moved), "-");
  std::string msg;
  int day = 1;
  int period = 1;
  // Tries the cells day by day; period 6 wraps to 6 % 6 + 1 = 1 and moves to the next day, and the
  // loop stops once placed or past day 5.
  while (!moved->done() && day <= 5) {
    if (!moved->place(day, period, msg)) {
      period = period % 6 + 1;
      day += period == 1 ? 1 : 0;
    }
  }
  ASSERT_TRUE(moved->done());
  EXPECT_EQ(RoomOf(moved), "r7a");
  // A hand move places only the moved lesson's room; every other lesson keeps the room it had.
  for (const tHour* hour : TestSchool().Hours()) {
    if (hour != moved) {
      EXPECT_EQ(RoomOf(hour), before[hour]) << hour->ndx();
    }
  }
  ExpectRoomsSound();
}

// The run's count of named rooms asks the rooms: a laboratory serving two subjects holds one lesson
// of either at a time, a room is not counted when it cannot be used, and a block needs its room for
// all of its periods.
TEST_F(RoomPlacementTest, TheRunCountsNamedRoomsByTheRoomsThemselves) {
  TRoomSchool s;
  tRoom* lab = s.Room("lab", {"physics", "chem"});
  lab->SetUnavailable(1, 4, true);
  tElement* physics = s.b.Assign("huda", "physics", s.s71, 2);
  tElement* chem = s.b.Assign("amal", "chem", s.s72, 2);
  tElement* block = s.b.Assign("omar", "lab", s.s81, 2);
  // Physics holds the lab at (1, 1); the lab is closed at (1, 4).
  s.b.Place(physics, 1, 1);
  struct Probe {
    const char* what;
    const tElement* element;
    int day, period, left;
  };
  const Probe probes[] = {
      {"the other subject of the laboratory, beside a lesson in it", chem, 1, 1, 0},
      {"the other subject, the next period", chem, 1, 2, 1},
      {"when the laboratory cannot be used", chem, 1, 4, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(AvailableRoomCount(p.day, p.period, *p.element), p.left);
  }
  tRoom* bench = s.Room("bench", {"lab"});
  bench->SetUnavailable(2, 3, true);
  // The block at (2, 1) holds periods 1-2, both open in the bench; at (2, 2) it holds 2-3, and the
  // bench is closed at period 3.
  EXPECT_EQ(NamedRoomsLeft(2, 1, *block), 1);
  EXPECT_EQ(NamedRoomsLeft(2, 2, *block), 0) << "its second period falls where the room cannot be used";
  // A room serving only chem makes one room left for chem at (1, 1) and at (1, 4).
  s.Room("lab 2", {"chem"});
  EXPECT_EQ(AvailableRoomCount(1, 1, *chem), 1) << "a second room of the subject";
  EXPECT_EQ(AvailableRoomCount(1, 4, *chem), 1);
}

TEST_F(RoomPlacementTest, TheRunLeavesNoLessonWithoutItsSharedLaboratory) {
  TRoomSchool s;
  // Physics and chem share one lab, closed at (1, 1); three sections of 2 + 2 + 4 periods give 24
  // lessons, and the run must place no two lab lessons at one cell.
  s.Room("lab", {"physics", "chem"})->SetUnavailable(1, 1, true);
  for (tSection* section : {s.s71, s.s72, s.s81}) {
    section->SetHomeRoom(s.Room("home " + section->code()));
    s.b.Assign("huda", "physics", section, 2);
    s.b.Assign("amal", "chem", section, 2);
    s.b.Assign(section == s.s81 ? "sami" : "zaid", "math", section, 4);
  }
  TestSchool().RunAll();
  EXPECT_EQ(TestSchool().RemainPeriodCount(), 0);
  const TRoomPlacementResult r = RoomsAsTheyStand();
  EXPECT_EQ(r.needing, 24);
  EXPECT_EQ(r.placed, 24);
  ExpectRoomsSound();
}

TEST_F(RoomPlacementTest, ASchoolWithoutRoomsIsLeftAsItIs) {
  TRoomSchool s;
  s.Lesson("zaid", "math", s.s71, 1, 1);
  // With no rooms at all, nothing needs a room and nothing changes.
  const TRoomPlacementResult r = PlaceRooms();
  EXPECT_EQ(r.needing, 0);
  EXPECT_EQ(r.changed, 0);
}

}  // namespace
}  // namespace vantorel
