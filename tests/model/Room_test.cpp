// Rooms in the model: a subject's number of rooms follows its named rooms, and deleting a room, a
// subject or the whole data set leaves no reference behind.
#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

using RoomTest = SchoolFixture;

// A count set with SetMaxHalls gives way as soon as a room names the subject. From then on the
// count follows the named rooms.
TEST_F(RoomTest, ASubjectsNumberOfRoomsIsThatOfItsNamedRooms) {
  SchoolBuilder b;
  b.Days(5, 6).Subject("science").Subject("chem");
  tSubject* science = b.SubjectNamed("science");
  science->SetMaxHalls(3);
  tRoom* lab1 = school().CreateRoom("lab1");
  tRoom* lab2 = school().CreateRoom("lab2");
  lab1->AddSubject(science);
  // One named room gives 1, even though 3 was set.
  EXPECT_EQ(science->MaxHalls(), 1);
  lab2->AddSubject(science);
  lab2->AddSubject(science);  // once only
  EXPECT_EQ(science->MaxHalls(), 2);
  science->SetMaxHalls(5);  // the named rooms decide while there are any
  EXPECT_EQ(science->MaxHalls(), 2);
  // Only lab2 drops the subject, so lab1 is left and the count falls to 1.
  lab2->RemoveSubject(science);
  EXPECT_EQ(science->MaxHalls(), 1);
  delete lab1;
  EXPECT_EQ(science->MaxHalls(), 1);  // the last count stays when no named room is left
  // With no named room left, SetMaxHalls takes effect again.
  science->SetMaxHalls(4);
  EXPECT_EQ(science->MaxHalls(), 4);
  // A subject with no rooms and no count set reads 0.
  EXPECT_EQ(b.SubjectNamed("chem")->MaxHalls(), 0);
}

TEST_F(RoomTest, DeletingARoomOrASubjectLeavesNoReferenceBehind) {
  SchoolBuilder b;
  b.Days(5, 6).Subject("science").Teacher("huda").Grade("g7", 1);
  tSection* section = b.Section("g7", 1);
  tHour* hour = b.Place(b.Assign("huda", "science", section, 2), 1, 1);
  tRoom* home = school().CreateRoom("r7");
  tRoom* lab = school().CreateRoom("lab");
  section->SetHomeRoom(home);
  lab->AddSubject(b.SubjectNamed("science"));
  // The second argument of SetRoom marks the room as chosen by hand.
  hour->SetRoom(home, true);
  ASSERT_EQ(home->HomeSections(), std::vector<tSection*>{section});

  // Deleting the room clears it from the section and from the placed hour, and clears the by-hand
  // mark with it.
  delete home;
  EXPECT_EQ(section->HomeRoom(), nullptr);
  EXPECT_EQ(hour->Room(), nullptr);
  EXPECT_FALSE(hour->RoomByHand());

  // Deleting the subject also drops it from the lab's subject list.
  delete b.SubjectNamed("science");
  EXPECT_TRUE(lab->Subjects().empty());

  // Empty deletes every room.
  school().Empty();
  EXPECT_EQ(school().RoomsCount(), 0);
}

TEST_F(RoomTest, UnplacingALessonKeepsOnlyARoomSetByHand) {
  SchoolBuilder b;
  b.Days(5, 6).Subject("math").Teacher("zaid").Grade("g7", 1);
  tElement* math = b.Assign("zaid", "math", b.Section("g7", 1), 2);
  tRoom* room = school().CreateRoom("r7");
  tHour* chosen = b.Place(math, 1, 1);
  tHour* byHand = b.Place(math, 1, 2);
  chosen->SetRoom(room, false);
  byHand->SetRoom(room, true);
  // Delete unplaces both hours. Only the hour whose room was set by hand keeps that room.
  chosen->Delete();
  byHand->Delete();
  EXPECT_EQ(chosen->Room(), nullptr);
  EXPECT_EQ(byHand->Room(), room);
  EXPECT_TRUE(byHand->RoomByHand());
}

TEST_F(RoomTest, UnavailablePeriodsAndCodes) {
  tRoom* room = school().CreateRoom("hall");
  room->SetUnavailable(2, 3, true);
  EXPECT_TRUE(room->Unavailable(2, 3));
  // AvailableOver takes a day, a first period and a length. Periods 2-3 meet the blocked period 3,
  // while periods 4-5 do not.
  EXPECT_FALSE(room->AvailableOver(2, 2, 2));
  EXPECT_TRUE(room->AvailableOver(2, 4, 2));
  EXPECT_FALSE(room->AvailableOver(2, 11, 2));  // past the day
  EXPECT_EQ(room->ShortName(), "hall");
  room->SetCode("H");
  EXPECT_EQ(room->ShortName(), "H");
  // FindRoom matches either the code or the name.
  EXPECT_EQ(school().FindRoom("H"), room);
  EXPECT_EQ(school().FindRoom("hall"), room);
  EXPECT_EQ(school().FindRoom("lab"), nullptr);
  // A negative capacity is stored as 0.
  room->SetCapacity(-1);
  EXPECT_EQ(room->Capacity(), 0);
}

}  // namespace
}  // namespace vantorel
