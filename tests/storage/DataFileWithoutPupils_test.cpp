// Sections without pupils in the data file: the version follows what the school holds (a school
// without such a section is written as before, byte for byte), the list comes back as it went, the
// older program's file leaves it out and says so, and a list where it cannot be is damage.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataFileBytes.h"
#include "base/Random.h"
#include "model/Room.h"
#include "model/Section.h"
#include "storage/DataFile.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "SavedFileFixture.h"
#include "support/StorageFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

class DataFileWithoutPupilsTest : public SavedFileFixture {
 protected:
  std::vector<bool> Marks() {
    std::vector<bool> marks;
    for (const tSection* section : school().Sections()) marks.push_back(section->WithoutPupils());
    return marks;
  }
};

// Three sections of two grades, lessons placed in two of them; a room when asked, and the marks.
void BuildSchool(bool withRoom, const std::vector<int>& marked) {
  SchoolData().Empty();
  SchoolBuilder b;
  b.Days(5, 7)
      .Subject("رياضيات")
      .Subject("اجتماع")
      .Teacher("زيد")
      .Teacher("هدى")
      .Grade("7/", 2, 30)
      .Grade("بلا طلاب:", 1, 2);
  if (withRoom) b.school().CreateRoom("مختبر");
  tElement* math = b.Assign("زيد", "رياضيات", b.Section("7/", 1), 3);
  tElement* meeting = b.Assign("هدى", "اجتماع", b.Section("بلا طلاب:", 1), 2);
  b.Place(math, 1, 2, true);
  b.Place(meeting, 2, 5);
  for (int k : marked) b.school().GetSection(k)->SetWithoutPupils(true);
}

TEST_F(DataFileWithoutPupilsTest, TheVersionFollowsWhatTheSchoolHoldsAndTheMarksComeBack) {
  struct Case {
    const char* what;
    bool room;
    std::vector<int> marked;
    int32_t version;
  };
  const Case cases[] = {
      {"neither", false, {}, kCurrentDataVersion},
      {"a room only", true, {}, kRoomsVersion},
      {"a marked section", false, {2}, kWithoutPupilsVersion},
      {"both, two marked", true, {0, 2}, kWithoutPupilsVersion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildSchool(c.room, c.marked);
    const std::vector<bool> marks = Marks();
    const std::string saved = SaveBytes();
    EXPECT_EQ(VersionOf(saved), c.version);
    ASSERT_EQ(school().LoadFromBytes(saved), TLoadResult::Loaded) << school().LastReadError();
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(school().RoomsCount(), c.room ? 1 : 0);
    // Written and read again, byte for byte (the first read adds the substitute duty slots).
    const std::string again = SaveBytes();
    ASSERT_EQ(school().LoadFromBytes(again), TLoadResult::Loaded) << school().LastReadError();
    EXPECT_EQ(SaveBytes(), again);
  }

  // Unmarking the last section brings back the version before.
  BuildSchool(true, {2});
  school().GetSection(2)->SetWithoutPupils(false);
  EXPECT_EQ(VersionOf(SaveBytes()), kRoomsVersion);
}

TEST_F(DataFileWithoutPupilsTest, TheOlderProgramsFileLeavesTheMarksOutAndSaysSo) {
  BuildSchool(true, {2});
  const std::string leftOut = school().LeftOutOfVersion(kOldGenerationVersion);
  EXPECT_NE(leftOut.find("القاعات"), std::string::npos);
  EXPECT_NE(leftOut.find("بلا طلاب"), std::string::npos);
  EXPECT_EQ(school().LeftOutOfVersion(kRoomsVersion).find("القاعات"), std::string::npos);
  EXPECT_NE(school().LeftOutOfVersion(kRoomsVersion).find("بلا طلاب"), std::string::npos);
  EXPECT_EQ(school().LeftOutOfVersion(kWithoutPupilsVersion), "");

  ASSERT_TRUE(school().SaveOldVersion([&](const TFileDialogSpec&) { return fDir / "old.VTR"; }));
  EXPECT_EQ(fPort.LastText(), "تم الحفظ بنجاح\r\n" + leftOut);
  ASSERT_EQ(school().LoadFromFile(fDir / "old.VTR"), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(FileVersion, kOldGenerationVersion);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(school().HourCount(), 5);
}

TEST_F(DataFileWithoutPupilsTest, ReadsTheListLaidOutByHandAndRefusesItWhereItCannotBe) {
  // Two sections; the list after them names `listed`, numbered `index`.
  auto file = [](int32_t version, std::vector<int32_t> listed, int32_t index = 0) {
    DataFileBytes f(version);
    f.School().Subject(0, "science", 1).Grade(0, "7", 35).GradeSubject(0, 0, 0, 2);
    f.Section(0, 0, "").Section(1, 0, "");
    f.Record(tDataType::dtSectionsWithoutPupils, index).Int(static_cast<int32_t>(listed.size()));
    for (int32_t section : listed) f.Int(section);
    return f.Finished();
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;  // empty: read, with the second section marked
  };
  const Case cases[] = {
      {"the second section", file(297, {1}), ""},
      {"listed twice, kept once", file(297, {1, 1}), ""},
      {"a section not stored", file(297, {2}),
       "The data file refers to section number 2, but only 2 are stored before it."},
      {"numbered other than 0", file(297, {1}, 3), "is numbered 3"},
      {"in a file of the rooms version", file(296, {1}), "which is no kind of record"},
      {"in a file of the version before rooms", file(295, {1}), "which is no kind of record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TLoadResult result = school().LoadFromBytes(c.bytes);
    if (std::string(c.error).empty()) {
      ASSERT_EQ(result, TLoadResult::Loaded) << school().LastReadError();
      EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
    } else {
      EXPECT_EQ(result, TLoadResult::Failed);
      EXPECT_NE(school().LastReadError().find(c.error), std::string::npos) << school().LastReadError();
    }
  }
}

}  // namespace
}  // namespace vantorel
