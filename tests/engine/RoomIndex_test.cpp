// The room index that a pass reads the rooms through: an edit of the rooms between two passes (the
// windows make them) is seen by the next pass; and the count it serves gives the answer of an
// independent count of the largest matching, on a school with more rooms than one word of bits.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PlacementRules.h"
#include "engine/RoomCount.h"
#include "engine/RoomIndex.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

using RoomIndexTest = SchoolFixture;

// Two sections of one grade; a laboratory serving physics and chemistry, and a physics lesson of
// the first section in it at (1, 1).
struct TLabSchool {
  SchoolBuilder b;
  tSection* s1 = nullptr;
  tSection* s2 = nullptr;
  tRoom* lab = nullptr;
  tElement* chem = nullptr;

  TLabSchool() {
    b.Days(5, 6).Grade("g", 2).Subject("math").Subject("physics").Subject("chem");
    b.Teacher("huda").Teacher("amal");
    s1 = b.Section("g", 1);
    s2 = b.Section("g", 2);
    lab = Room("lab", {"physics", "chem"});
    b.Place(b.Assign("huda", "physics", s1, 2), 1, 1);
    chem = b.Assign("amal", "chem", s2, 2);
  }
  tRoom* Room(const std::string& name, std::initializer_list<const char*> subjects) const {
    tRoom* room = b.school().CreateRoom(name);
    for (const char* subject : subjects) room->AddSubject(b.SubjectNamed(subject));
    return room;
  }
};

TEST_F(RoomIndexTest, AnEditOfTheRoomsBetweenPassesIsSeenByTheNextPass) {
  using TEdit = std::function<void(TLabSchool&)>;
  struct Case {
    const char* what;
    int day, period;  // where a chemistry lesson of the second section is asked about
    int before, after;
    TEdit edit;        // between the passes
    TEdit setUp = {};  // before the first pass
  };
  const Case cases[] = {
      {"the laboratory becomes unavailable at the cell", 1, 2, 1, 0,
       [](TLabSchool& s) { s.lab->SetUnavailable(1, 2, true); }},
      {"a period of the laboratory becomes available again", 1, 3, 0, 1,
       [](TLabSchool& s) { s.lab->SetUnavailable(1, 3, false); },
       [](TLabSchool& s) { s.lab->SetUnavailable(1, 3, true); }},
      {"physics leaves the laboratory", 1, 1, 0, 1,
       [](TLabSchool& s) { s.lab->RemoveSubject(s.b.SubjectNamed("physics")); }},
      {"math joins the laboratory, and a math lesson is there", 2, 1, 1, 0,
       [](TLabSchool& s) {
         s.lab->AddSubject(s.b.SubjectNamed("math"));
         s.b.Place(s.b.Assign("huda", "math", s.s1, 1), 2, 1);
       }},
      {"a second room of chemistry", 1, 1, 0, 1, [](TLabSchool& s) { s.Room("lab 2", {"chem"}); }},
      {"the laboratory, first of the rooms, is deleted", 1, 2, 1, 0, [](TLabSchool& s) { delete s.lab; },
       [](TLabSchool& s) { s.Room("lab 2", {"chem"})->SetUnavailable(1, 2, true); }},
      {"physics, a subject before chemistry, is deleted with its lesson", 1, 1, 0, 1,
       [](TLabSchool& s) { delete s.b.SubjectNamed("physics"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSchoolData();
    TLabSchool s;
    if (c.setUp) c.setUp(s);
    {
      const TRoomIndexScope pass;
      EXPECT_EQ(AvailableRoomCount(c.day, c.period, *s.chem), c.before);
    }
    c.edit(s);
    {
      const TRoomIndexScope pass;
      EXPECT_EQ(AvailableRoomCount(c.day, c.period, *s.chem), c.after) << "in the next pass";
    }
    EXPECT_EQ(AvailableRoomCount(c.day, c.period, *s.chem), c.after) << "outside a pass";
  }
}

TEST_F(RoomIndexTest, PassesNestAndTheOuterIndexServesUntilItsPassEnds) {
  EXPECT_EQ(PassRoomIndex(), nullptr);
  {
    const TRoomIndexScope outer;
    TRoomIndex* index = PassRoomIndex();
    ASSERT_NE(index, nullptr);
    {
      const TRoomIndexScope inner;
      EXPECT_EQ(PassRoomIndex(), index);
    }
    EXPECT_EQ(PassRoomIndex(), index);
  }
  EXPECT_EQ(PassRoomIndex(), nullptr);
}

TEST_F(RoomIndexTest, TheRunAfterAnEditKeepsTheRoomsAsEdited) {
  TLabSchool s;
  TestSchool().RunAll();
  ASSERT_EQ(TestSchool().RemainPeriodCount(), 0);
  // The laboratory can now be used on days 3 and 4 only; the chemistry lessons are taken out and
  // placed again.
  for (int d = 1; d <= 5; ++d) {
    for (int p = 1; p <= 6; ++p) s.lab->SetUnavailable(d, p, d != 3 && d != 4);
  }
  for (tHour* hour : s.chem->MyHours()) hour->Delete();
  TestSchool().RunAll();
  for (const tHour* hour : s.chem->MyHours()) {
    ASSERT_TRUE(hour->done());
    EXPECT_TRUE(hour->Day() == 3 || hour->Day() == 4) << hour->Day();
  }
}

// The largest number of the lessons that take distinct rooms, every choice tried: each lesson
// either takes one of its rooms not yet taken or none.
size_t Largest(const std::vector<std::vector<const tRoom*>>& options, size_t from, std::vector<const tRoom*>& taken) {
  if (from == options.size()) return 0;
  size_t best = Largest(options, from + 1, taken);
  for (const tRoom* room : options[from]) {
    if (std::find(taken.begin(), taken.end(), room) != taken.end()) continue;
    taken.push_back(room);
    best = std::max(best, 1 + Largest(options, from + 1, taken));
    taken.pop_back();
  }
  return best;
}

// Whether a lesson of the subject fits at the cell: the largest matching of the lessons there that
// need named rooms grows by one with it.
int Independently(const tSubject* subject, int day, int period) {
  auto usable = [day, period](const tSubject* of) {
    std::vector<const tRoom*> rooms;
    for (const tRoom* room : SchoolData().Rooms()) {
      if (room->Serves(of) && !room->Unavailable(day, period)) rooms.push_back(room);
    }
    return rooms;
  };
  std::vector<const tHour*> lessons;
  std::vector<std::vector<const tRoom*>> options;
  for (const tSection* section : SchoolData().Sections()) {
    const tHour* held = section->GetSessionTbl(day, period);
    if (held == nullptr || std::find(lessons.begin(), lessons.end(), held) != lessons.end()) continue;
    if (held->Subject()->NamedRoomCount() == 0) continue;
    lessons.push_back(held);
    options.push_back(usable(held->Subject()));
  }
  std::vector<const tRoom*> taken;
  const size_t without = Largest(options, 0, taken);
  options.push_back(usable(subject));
  return Largest(options, 0, taken) > without ? 1 : 0;
}

TEST_F(RoomIndexTest, TheCountAgreesWithTheLargestMatchingWithMoreRoomsThanOneWordHolds) {
  SchoolBuilder b;
  const int sections = 6;
  const int subjects = 5;
  b.Days(5, 6).Grade("g", sections);
  for (int x = 0; x < subjects; ++x) b.Subject("x" + std::to_string(x));
  b.Subject("free").Subject("y");  // a subject without rooms; the subject of a lesson of two sections
  // 72 rooms; every sixteenth serves two subjects and is closed at some cells, so the rooms of a
  // subject stand in both words of the sets.
  for (int k = 0; k < 72; ++k) {
    tRoom* room = b.school().CreateRoom("r" + std::to_string(k));
    if (k % 16 != 3) continue;
    const int j = k / 16;
    room->AddSubject(b.SubjectNamed("x" + std::to_string(j % subjects)));
    room->AddSubject(b.SubjectNamed("x" + std::to_string((j + 2) % subjects)));
    if (j % 2 == 0) room->AddSubject(b.SubjectNamed("y"));
    for (int d = 1; d <= 5; ++d) {
      for (int p = 1; p <= 6; ++p) room->SetUnavailable(d, p, (d + p + j) % 4 == 0);
    }
  }
  // A lesson of two sections stands in both grids and needs one room.
  b.Teacher("joint");
  tElement* joint = b.Assign("joint", "y", b.Section("g", 1), 1);
  joint->addUpSection(b.Section("g", 2));
  b.Place(joint, 1, 1);
  // Each section has 3 periods of every subject, at cells spread by a fixed pattern: more lessons at
  // a cell than rooms of their subjects at times, as after lessons were placed by hand.
  std::vector<tElement*> elements;
  for (int s = 1; s <= sections; ++s) {
    tSection* section = b.Section("g", s);
    for (int x = 0; x <= subjects; ++x) {
      const std::string teacher = "t" + std::to_string(s) + "_" + std::to_string(x);
      b.Teacher(teacher);
      const std::string subject = x < subjects ? "x" + std::to_string(x) : "free";
      tElement* element = b.Assign(teacher, subject, section, 3);
      elements.push_back(element);
      for (int k = 0; k < 3; ++k) {
        const int cell = ((x * 3 + k) * 7 + s * 5) % 30;
        if (section->GetSessionTbl(cell / 6 + 1, cell % 6 + 1) == nullptr) b.Place(element, cell / 6 + 1, cell % 6 + 1);
      }
    }
  }

  int fits = 0;
  int refused = 0;
  const TRoomIndexScope pass;
  for (int d = 1; d <= 5; ++d) {
    for (int p = 1; p <= 6; ++p) {
      for (int x = 0; x < subjects; ++x) {
        SCOPED_TRACE("cell " + std::to_string(d) + "," + std::to_string(p) + " subject x" + std::to_string(x));
        const tElement& element = *elements[static_cast<size_t>(x)];
        const int expected = Independently(element.subject(), d, p);
        EXPECT_EQ(AvailableRoomCount(d, p, element), expected);
        ++(expected > 0 ? fits : refused);
      }
    }
  }
  // Both answers are asked often enough to mean something.
  EXPECT_GT(fits, 20);
  EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace vantorel
