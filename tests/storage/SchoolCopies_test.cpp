// The copies kept of the working file before its school is replaced.
#include "storage/SchoolCopies.h"

#include <gtest/gtest.h>

#include "model/SchoolRec.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/StorageFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder, removed again after the test, so copies and working files
// never carry over from one test to the next.
class SchoolCopiesTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // Removing before creating makes the folder start empty even if it already exists.
    fs::remove_all(fDir);
    fs::create_directories(fDir);
  }
  void TearDown() override {
    fs::remove_all(fDir);
    SchoolFixture::TearDown();
  }

  // Saves a school named `name` with two teachers and one placed lesson as the working file.
  void SaveWorkingSchool(const std::string& name) {
    SchoolBuilder b;
    // Five days of six periods and one grade of two sections, which is why the summary later
    // counts two sections.
    b.Days(5, 6).Subject("رياضيات").Teacher("زيد", 20).Teacher("عمرو", 20).Grade("الأول", 2);
    // Three lessons are assigned but only one is placed, at day 1, period 1, so the summary counts
    // one placed lesson.
    b.Place(b.Assign("زيد", "رياضيات", b.Section("الأول", 1), 3), 1, 1);
    school().SchoolRec().SetName(name);
    ASSERT_TRUE(school().SaveToFile(Working()));
  }
  fs::path Working() const { return fDir / "SCOL0008.VTR"; }
  // Builds a calendar time in the twelfth month of the year; tm_year counts from 1900 and tm_mon
  // from zero, so 11 is the twelfth month.
  static std::tm At(int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
  }

  const fs::path fDir = UniqueTestFolder();
};

TEST_F(SchoolCopiesTest, ThirtyOneReplacementsLeaveTheNewestThirty) {
  SaveWorkingSchool("مدرسة النور");
  TSchoolCopies copies(Working());
  // i / 20 puts i = 0..19 on day 1 at minutes 0..19 and i = 20..30 on day 2 at minutes 0..10, so
  // the newest copy is day 2 08:10 and the one dropped is day 1 08:00.
  for (int i = 0; i < 31; ++i) ASSERT_TRUE(copies.Keep(nullptr, At(1 + i / 20, 8, i % 20, 0)));
  const std::vector<TKeptCopy> kept = copies.List();
  ASSERT_EQ(kept.size(), kCopiesKept);
  EXPECT_EQ(kept.front().when, "2026-12-02 08:10:00");
  EXPECT_EQ(kept.back().when, "2026-12-01 08:01:00");  // 08:00 of the first day was the oldest
  // The file name carries the time with dashes instead of colons, followed by the school's name.
  EXPECT_EQ(kept.front().file.filename().string(), "2026-12-02 08-10-00 مدرسة النور.vtr");
}

TEST_F(SchoolCopiesTest, CopiesWithinOneSecondKeepTheirOrder) {
  SaveWorkingSchool("");
  TSchoolCopies copies(Working());
  // Three copies in the same second: the list runs newest first, the first copy keeps the plain
  // name and a later one takes the -03 suffix.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(copies.Keep(nullptr, At(5, 9, 0, 0)));
  const std::vector<TKeptCopy> kept = copies.List();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].file.filename().string(), "2026-12-05 09-00-00-03.vtr");
  EXPECT_EQ(kept[2].file.filename().string(), "2026-12-05 09-00-00.vtr");
  // KeptOn compares only the day, so a later hour of day 5 counts and the start of day 6 does not.
  EXPECT_TRUE(copies.KeptOn(At(5, 23, 0, 0)));
  EXPECT_FALSE(copies.KeptOn(At(6, 0, 0, 0)));
}

TEST_F(SchoolCopiesTest, ACopyReadsBackEqualToTheWorkingFile) {
  // The colon and slash in the name become spaces in the file name, giving the double space
  // checked below.
  SaveWorkingSchool("مدرسة: النور/الثانوية");
  const TSchoolSummary working = SummaryOf(school());
  TSchoolCopies copies(Working());
  ASSERT_TRUE(copies.Keep());
  const std::vector<TKeptCopy> kept = copies.List();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFileBytes(kept[0].file), ReadFileBytes(Working()));
  // The name part holds no separator; the summary reads the school from the copy aside.
  EXPECT_NE(kept[0].file.filename().string().find("مدرسة  النور الثانوية"), std::string::npos);
  // The copy is summarised without loading it into the shown school.
  const TSchoolSummary copy = SummarizeDataFile(kept[0].file);
  EXPECT_EQ(SummaryText(copy), SummaryText(working));
  EXPECT_EQ(SummaryText(copy), "«مدرسة: النور/الثانوية» (المعلمون: 2، الشعب: 2، الحصص الموضوعة: 1)");
  // Reading it aside left the school shown alone.
  EXPECT_EQ(school().TeacherCount(), 2);
  ASSERT_EQ(school().LoadFromFile(kept[0].file), TLoadResult::Loaded);
  EXPECT_EQ(SummaryText(SummaryOf(school())), SummaryText(working));
}

TEST_F(SchoolCopiesTest, AFailedWriteLeavesTheWorkingFileAndSaysSo) {
  SaveWorkingSchool("مدرسة النور");
  const std::string before = ReadFileBytes(Working());
  // A writer that always fails with a disk-full message, so no copy can be made.
  TSchoolCopies full(Working(), [](const fs::path&, std::string_view, std::string* error) {
    *error = "No space left on device";
    return false;
  });
  // The port made here receives the error message that KeepBefore shows.
  ScriptedPort port;
  EXPECT_FALSE(full.KeepBefore("الاسترجاع"));
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_NE(port.LastText().find("تعذر حفظ نسخة من ملف العمل قبل الاسترجاع، فلم يُفعل شيء وبقي ملف العمل كما هو."),
            std::string::npos);
  EXPECT_NE(port.LastText().find("No space left on device"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(Working()), before);
  EXPECT_TRUE(full.List().empty());
}

TEST_F(SchoolCopiesTest, AFolderThatCannotBeMadeFailsTheCopy) {
  SaveWorkingSchool("مدرسة النور");
  // A plain file standing where the copies folder belongs keeps the folder from being made.
  WriteFileBytes(fDir / kCopiesFolderName, "not a folder");
  std::string error;
  EXPECT_FALSE(TSchoolCopies(Working()).Keep(&error));
  EXPECT_NE(error.find("The folder of copies cannot be made"), std::string::npos) << error;
}

TEST_F(SchoolCopiesTest, NoWorkingFileNeedsNoCopy) {
  TSchoolCopies copies(Working());
  // With no working file there is nothing to copy, so Keep succeeds and makes no copy.
  EXPECT_TRUE(copies.Keep());
  EXPECT_TRUE(copies.List().empty());
}

}  // namespace
}  // namespace vantorel
