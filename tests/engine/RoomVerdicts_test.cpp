// Why-not-here with rooms: a cell where a lesson could go but where every room it belongs in is
// taken or unavailable warns and names those rooms; a free room, a spare room for a home-room
// lesson, or a school without rooms leave the verdicts as they were.
#include "engine/RoomVerdicts.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

using RoomVerdictsTest = SchoolFixture;

TEST_F(RoomVerdictsTest, AFullRoomIsNamedWhereTheLessonCouldGo) {
  struct Case {
    const char* what;
    // Given the school, its second section's art lesson held at day 1, period 2 (another subject:
    // the laboratory makes science one room's worth at a time), and the laboratory: sets the rooms up.
    std::function<void(SchoolBuilder&, tHour& held, tRoom& lab)> rooms;
    std::string period2;  // the warning added at day 1, period 2 ("" for none); {2}: the second section
    std::string period3;  // at day 1, period 3
    // The run's own count of the laboratory refuses day 1, period 3: the warning follows its reason.
    bool refusedAt3 = false;
  };
  const Case cases[] = {
      {"the laboratory holds another lesson",
       [](SchoolBuilder& b, tHour& held, tRoom& lab) {
         lab.AddSubject(b.SubjectNamed("science"));
         held.SetRoom(&lab, true);
       },
       "لا قاعة للدرس هنا: «lab» فيها «art» للشعبة {2}", ""},
      {"the laboratory cannot be used",
       [](SchoolBuilder& b, tHour&, tRoom& lab) {
         lab.AddSubject(b.SubjectNamed("science"));
         lab.SetUnavailable(1, 3, true);
       },
       "", "لا قاعة للدرس هنا: «lab» غير متاحة", true},
      {"a second laboratory is free",
       [](SchoolBuilder& b, tHour& held, tRoom& lab) {
         lab.AddSubject(b.SubjectNamed("science"));
         b.school().CreateRoom("lab2")->AddSubject(b.SubjectNamed("science"));
         held.SetRoom(&lab, true);
       },
       "", ""},
      {"the home room is taken and no other room is spare",
       [](SchoolBuilder& b, tHour& held, tRoom& lab) {
         b.Section("g", 1)->SetHomeRoom(&lab);
         held.SetRoom(&lab, true);
       },
       "لا قاعة للدرس هنا: «lab» فيها «art» للشعبة {2}", ""},
      {"the home room is taken but a spare room is free",
       [](SchoolBuilder& b, tHour& held, tRoom& lab) {
         b.Section("g", 1)->SetHomeRoom(&lab);
         b.school().CreateRoom("spare");
         held.SetRoom(&lab, true);
       },
       "", ""},
      {"a room the lesson does not belong in",
       [](SchoolBuilder&, tHour& held, tRoom& lab) { held.SetRoom(&lab, true); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSchoolData();
    SchoolBuilder b;
    b.Days(2, 4).Subject("science").Subject("art").Teacher("zaid").Teacher("sami").Grade("g", 2);
    tElement* lesson = b.Assign("zaid", "science", b.Section("g", 1), 2);
    tHour* held = b.Place(b.Assign("sami", "art", b.Section("g", 2), 2), 1, 2);
    tRoom* lab = b.school().CreateRoom("lab");
    c.rooms(b, *held, *lab);

    const TWhyNotHere plain = WhyNotHere(*lesson);
    TWhyNotHere week = plain;
    AddRoomWarnings(*lesson, week);
    ASSERT_TRUE(plain.At(1, 2).placeable && plain.At(1, 2).text.empty());
    ASSERT_EQ(plain.At(1, 3).placeable, !c.refusedAt3);
    const auto expected = [&b](std::string text) {
      if (const size_t at = text.find("{2}"); at != std::string::npos) text.replace(at, 3, b.Section("g", 2)->code());
      return text.empty() ? text : text + ".";
    };
    EXPECT_EQ(week.At(1, 2).text, expected(c.period2));
    if (c.refusedAt3) {
      EXPECT_EQ(week.At(1, 3).text, plain.At(1, 3).text + "\n" + expected(c.period3));
    } else {
      ASSERT_TRUE(plain.At(1, 3).text.empty());
      EXPECT_EQ(week.At(1, 3).text, expected(c.period3));
    }
    EXPECT_EQ(week.At(2, 1).text, plain.At(2, 1).text) << "a free cell keeps its verdict";
    for (size_t i = 0; i < week.cells.size(); ++i) EXPECT_EQ(week.cells[i].placeable, plain.cells[i].placeable);
  }
}

TEST_F(RoomVerdictsTest, ASchoolWithoutRoomsKeepsItsVerdicts) {
  SchoolBuilder b;
  b.Days(2, 4).Subject("science").Teacher("zaid").Grade("g", 1);
  tElement* lesson = b.Assign("zaid", "science", b.Section("g", 1), 2);
  const TWhyNotHere plain = WhyNotHere(*lesson);
  TWhyNotHere week = plain;
  AddRoomWarnings(*lesson, week);
  for (size_t i = 0; i < week.cells.size(); ++i) EXPECT_EQ(week.cells[i].text, plain.cells[i].text);
}

}  // namespace
}  // namespace vantorel
