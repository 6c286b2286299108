#pragma once
// A small placed school whose lessons are in known rooms, for the places that show rooms (the
// published pages, the calendars, the daily cover):
//
//   2 days of 3 periods; grade "g" with sections g1 and g2, at home in "قاعة 1" and "قاعة 2";
//   science in the laboratory kLab, whose name needs escaping in HTML and iCalendar; "قاعة احتياط"
//   serves nothing and cannot be used in day 1's first period.
//   Day 1: g1 has math (A) then science (B); g2 science (B) then math (A). Period 3 is free.
//   Teacher C teaches art to g1, a lesson not placed: C is free all week. The rooms are placed as
//   after a run.
//
// Needs the engine (the room placement) in the test program.
#include <gtest/gtest.h>

#include "engine/RoomPlacement.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "support/SchoolBuilder.h"

namespace vantorel {

struct RoomsSchool {
  static constexpr const char* kLab = "مختبر \"أ\" & <ب>, ركن;1";
  static constexpr const char* kSpare = "قاعة احتياط";

  SchoolBuilder b;
  tSection* s1 = nullptr;
  tSection* s2 = nullptr;
  tHour* math1 = nullptr;     // g1, day 1 period 1, in "قاعة 1"
  tHour* science1 = nullptr;  // g1, day 1 period 2, in the laboratory
  tHour* science2 = nullptr;  // g2, day 1 period 1, in the laboratory
  tHour* math2 = nullptr;     // g2, day 1 period 2, in "قاعة 2"

  // Call inside the test, once its fixture has made the school.
  void Build() {
    b.Days(2, 3).Grade("g", 2).Subject("math").Subject("science").Subject("art");
    b.Teacher("A").Teacher("B").Teacher("C");
    s1 = b.Section("g", 1);
    s2 = b.Section("g", 2);
    s1->SetHomeRoom(b.school().CreateRoom("قاعة 1"));
    s2->SetHomeRoom(b.school().CreateRoom("قاعة 2"));
    tRoom* lab = b.school().CreateRoom(kLab);
    lab->AddSubject(b.SubjectNamed("science"));
    lab->SetCapacity(24);
    b.school().CreateRoom(kSpare)->SetUnavailable(1, 1, true);
    math1 = b.Place(b.Assign("A", "math", s1, 1), 1, 1);
    science1 = b.Place(b.Assign("B", "science", s1, 1), 1, 2);
    science2 = b.Place(b.Assign("B", "science", s2, 1), 1, 1);
    math2 = b.Place(b.Assign("A", "math", s2, 1), 1, 2);
    b.Assign("C", "art", s1, 1);
    const TRoomPlacementResult rooms = PlaceRooms();
    ASSERT_EQ(rooms.placed, 4);
    for (const tHour* hour : {math1, science1, science2, math2}) ASSERT_NE(hour->Room(), nullptr);
    ASSERT_EQ(science1->Room()->name(), kLab);
    ASSERT_EQ(math2->Room()->name(), "قاعة 2");
  }
};

}  // namespace vantorel
