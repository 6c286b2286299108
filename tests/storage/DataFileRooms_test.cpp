// Rooms in the data file: written only for a school that has them, in the rooms version; left out of
// older versions, with a word to the person; read back field by field, also from bytes laid out by
// hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataFileBytes.h"
#include "base/Random.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "storage/DataFile.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "SavedFileFixture.h"
#include "support/StorageFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class DataFileRoomsTest : public SavedFileFixture {};

// Two sections sharing a home room, a laboratory of science with seats, a code and an unavailable
// period, a spare hall; lessons in rooms, one of them set by hand.
void BuildSchoolWithRooms() {
  SchoolBuilder b;
  b.Days(5, 7).Subject("رياضيات").Subject("علوم", 2).Teacher("زيد").Teacher("هدى").Grade("7/", 2, 30);
  TDataManipulation& school = b.school();
  tRoom* home = school.CreateRoom("غرفة السابع");
  tRoom* lab = school.CreateRoom("مختبر");
  lab->SetCode("م1");
  lab->SetCapacity(30);
  lab->AddSubject(b.SubjectNamed("علوم"));
  lab->SetUnavailable(2, 3, true);
  tRoom* hall = school.CreateRoom("القاعة");
  b.Section("7/", 1)->SetHomeRoom(home);
  b.Section("7/", 2)->SetHomeRoom(home);
  tElement* math = b.Assign("زيد", "رياضيات", b.Section("7/", 1), 3);
  tElement* science = b.Assign("هدى", "علوم", b.Section("7/", 2), 2);
  b.Place(math, 1, 1, true)->SetRoom(home, false);
  b.Place(math, 1, 2)->SetRoom(hall, true);
  b.Place(science, 3, 1)->SetRoom(lab, false);
}

TEST_F(DataFileRoomsTest, ASchoolWithRoomsRoundTripsInTheRoomsVersion) {
  BuildSchoolWithRooms();
  const std::string saved = SaveBytes();
  EXPECT_EQ(VersionOf(saved), kRoomsVersion);

  ASSERT_EQ(school().LoadFromBytes(saved), TLoadResult::Loaded) << school().LastReadError();
  ASSERT_EQ(school().RoomsCount(), 3);
  const tRoom* home = school().GetRoom(0);
  const tRoom* lab = school().GetRoom(1);
  const tRoom* hall = school().GetRoom(2);
  EXPECT_EQ(lab->name(), "مختبر");
  EXPECT_EQ(lab->code(), "م1");
  EXPECT_EQ(lab->Capacity(), 30);
  ASSERT_EQ(lab->Subjects().size(), 1u);
  EXPECT_EQ(lab->Subjects()[0]->name(), "علوم");
  EXPECT_EQ(lab->Subjects()[0]->MaxHalls(), 1);
  EXPECT_TRUE(lab->Unavailable(2, 3));
  EXPECT_FALSE(lab->Unavailable(3, 2));
  EXPECT_EQ(home->HomeSections().size(), 2u);
  EXPECT_TRUE(hall->HomeSections().empty());

  const tHour* first = school().GetSection(0)->GetSessionTbl(1, 1);
  const tHour* second = school().GetSection(0)->GetSessionTbl(1, 2);
  const tHour* science = school().GetSection(1)->GetSessionTbl(3, 1);
  ASSERT_TRUE(first != nullptr && second != nullptr && science != nullptr);
  EXPECT_EQ(first->Room(), home);
  EXPECT_FALSE(first->RoomByHand());
  EXPECT_TRUE(first->locked());
  EXPECT_EQ(second->Room(), hall);
  EXPECT_TRUE(second->RoomByHand());
  EXPECT_EQ(science->Room(), lab);
  // Written and read again, byte for byte (the first read adds the substitute duty slots).
  const std::string again = SaveBytes();
  ASSERT_EQ(school().LoadFromBytes(again), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(SaveBytes(), again);
}

TEST_F(DataFileRoomsTest, ASchoolWhoseRoomsAreAllGoneIsWrittenInTheVersionBeforeRooms) {
  BuildSchoolWithRooms();
  while (school().RoomsCount() > 0) delete school().GetRoom(school().RoomsCount() - 1);
  for (const tHour* hour : school().Hours()) EXPECT_EQ(hour->Room(), nullptr);
  for (const tSection* section : school().Sections()) EXPECT_EQ(section->HomeRoom(), nullptr);
  EXPECT_EQ(VersionOf(SaveBytes()), kCurrentDataVersion);
}

TEST_F(DataFileRoomsTest, TheOlderProgramsFileLeavesTheRoomsOutAndSaysSo) {
  BuildSchoolWithRooms();
  std::string error;
  ASSERT_TRUE(school().SaveOldVersionToFile(fDir / "old.VTR", &error)) << error;
  EXPECT_EQ(DataVersion, kCurrentDataVersion);
  EXPECT_NE(school().LeftOutOfVersion(kOldGenerationVersion), "");
  EXPECT_EQ(school().LeftOutOfVersion(kRoomsVersion), "");

  // The command of the windows says so after its usual word.
  ASSERT_TRUE(school().SaveOldVersion([&](const TFileDialogSpec&) { return fDir / "old2.VTR"; }));
  EXPECT_EQ(fPort.LastText(), "تم الحفظ بنجاح\r\n" + school().LeftOutOfVersion(kOldGenerationVersion));

  ASSERT_EQ(school().LoadFromFile(fDir / "old.VTR"), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(FileVersion, kOldGenerationVersion);
  EXPECT_EQ(school().RoomsCount(), 0);
  EXPECT_EQ(school().HourCount(), 4);
  EXPECT_EQ(school().subjects()[1]->MaxHalls(), 1);  // the count the laboratory gave
}

TEST_F(DataFileRoomsTest, ReadsRoomsLaidOutByHandAndRefusesThemWhereTheyCannotBe) {
  auto file = [](int32_t version, int32_t sessionRoom) {
    DataFileBytes f(version);
    f.School().Subject(0, "science", 1).Grade(0, "7", 35).GradeSubject(0, 0, 0, 2).Section(0, 0, "");
    f.Teacher(0, "huda", 20, 4);
    if (version > 295) f.Room(0, "lab", "L", 24, 0, 1, 2, 0);
    f.Special(0, 0, 0).Element(0, 0, 0);
    f.Session(0, 0, 2, 3, false, true, 1, sessionRoom, true).Session(1, 0, 0, 0, false, false, 1);
    return f.Finished();
  };
  ASSERT_EQ(school().LoadFromBytes(file(296, 0)), TLoadResult::Loaded) << school().LastReadError();
  ASSERT_EQ(school().RoomsCount(), 1);
  const tRoom* lab = school().GetRoom(0);
  EXPECT_EQ(lab->name(), "lab");
  EXPECT_EQ(lab->code(), "L");
  EXPECT_EQ(lab->Capacity(), 24);
  EXPECT_TRUE(lab->Serves(school().GetSubject(0)));
  EXPECT_TRUE(lab->Unavailable(1, 2));
  EXPECT_EQ(school().GetSection(0)->HomeRoom(), lab);
  EXPECT_EQ(school().GetHour(0)->Room(), lab);
  EXPECT_TRUE(school().GetHour(0)->RoomByHand());
  EXPECT_EQ(school().GetHour(1)->Room(), nullptr);

  EXPECT_EQ(school().LoadFromBytes(file(296, 1)), TLoadResult::Failed);
  EXPECT_EQ(school().LastReadError(), "The data file refers to room number 1, but only 1 are stored before it.");

  // A room record in a file of the version before rooms is damage, not a room.
  DataFileBytes before(295);
  before.School().Subject(0, "science", 1);
  std::string bytes = before.Unfinished();
  bytes += DataFileBytes(296).Room(0, "lab", "", 0, -1, 0, 0, -1).Unfinished().substr(69);
  EXPECT_EQ(school().LoadFromBytes(bytes + '\x02'), TLoadResult::Failed);
  EXPECT_NE(school().LastReadError().find("which is no kind of record"), std::string::npos);
}

}  // namespace
}  // namespace vantorel
