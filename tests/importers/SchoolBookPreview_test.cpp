// The preview compares each row with the data set's own workbook by the columns that name its
// record: the sample's own workbook changes nothing; a new name is added; a different value, and only
// a filled one, changes the record.
#include "importers/SchoolBookPreview.h"

#include <gtest/gtest.h>

#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookLayout.h"
#include "importers/SchoolBookNames.h"
#include "model/Room.h"
#include "model/Teacher.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using namespace book_names;
using SchoolBookPreview = SchoolFixture;

TEST_F(SchoolBookPreview, NewNamesAreAddedAndDifferentValuesChanged) {
  ASSERT_EQ(School().LoadFromFile(std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr"),
            TLoadResult::Loaded);
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables)) {
    SCOPED_TRACE(sheet.sheet);
    EXPECT_EQ(sheet.added + sheet.changed, 0);
  }
  for (TSheetTable& table : tables) {
    if (table.name != kTeacherSheet) continue;
    table.rows[1][1] = "11";                             // row 2: another load
    table.rows[2] = {table.rows[2][0], "", "", "", ""};  // row 3: empty cells keep the values
    table.rows.push_back({"معلم جديد"});                 // row 22
  }
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables)) {
    if (sheet.sheet != kTeacherSheet) continue;
    EXPECT_EQ(sheet.rows.at(2), TRowChange::Changed);
    EXPECT_EQ(sheet.rows.at(3), TRowChange::Unchanged);
    EXPECT_EQ(sheet.rows.at(22), TRowChange::Added);
    EXPECT_EQ(sheet.added, 1);
    EXPECT_EQ(sheet.changed, 1);
    EXPECT_EQ(sheet.unchanged, 19);
  }
}

// A teacher's name written with a tatweel is the same teacher: the preview lists the pair, and the
// import renames the teacher instead of adding a second one.
TEST_F(SchoolBookPreview, ALookAlikeNameIsListedAndTakenForTheSameRecord) {
  ASSERT_EQ(School().LoadFromFile(std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr"),
            TLoadResult::Loaded);
  const int teachers = School().TeacherCount();
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  std::string before;
  std::string written;
  for (TSheetTable& table : tables) {
    if (table.name != kTeacherSheet) continue;
    before = table.rows[1][0];
    written = before.substr(0, 2) + "ـ" + before.substr(2);  // after the first Arabic letter
    table.rows[1][0] = written;
  }
  ASSERT_NE(before, written);
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables)) {
    if (sheet.sheet != kTeacherSheet) continue;
    EXPECT_EQ(sheet.added, 0);
    EXPECT_EQ(sheet.rows.at(2), TRowChange::Changed);
    ASSERT_EQ(sheet.lookAlikes.size(), 1u);
    EXPECT_EQ(sheet.lookAlikes[0], std::make_pair(written, before));
  }
  const TBookApplyResult result = ApplySchoolBook(ReadSchoolBook(tables), TBookTarget::CurrentDataSet);
  ASSERT_TRUE(result.applied) << result.problem.arabic;
  EXPECT_EQ(School().TeacherCount(), teachers);
  EXPECT_EQ(School().GetTeacher(0)->name(), written);
}

// The rooms' sheets are previewed as the others: a room of the data set with other seats changes
// it, a new one is added, an unavailable period already there leaves it as it is.
TEST_F(SchoolBookPreview, RoomsAreComparedWithTheDataSetsRooms) {
  ASSERT_EQ(School().LoadFromFile(std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr"),
            TLoadResult::Loaded);
  tRoom* lab = School().CreateRoom("المختبر");
  lab->SetCapacity(30);
  lab->SetUnavailable(1, 1, true);
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  for (TSheetTable& table : tables) {
    if (table.name == kRoomSheet) {
      table.rows[1][2] = "24";
      table.rows.push_back({"قاعة الحاسوب", "ح", "20", "", ""});
    }
    if (table.name == kRoomClosedSheet) table.rows.push_back({"قاعة الحاسوب", "2", "3"});
  }
  std::map<std::string, std::tuple<int, int, int>> counts;
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables))
    counts[sheet.sheet] = {sheet.added, sheet.changed, sheet.unchanged};
  EXPECT_EQ(counts[kRoomSheet], std::make_tuple(1, 1, 0));
  EXPECT_EQ(counts[kRoomClosedSheet], std::make_tuple(1, 0, 1));
  const TBookApplyResult result = ApplySchoolBook(ReadSchoolBook(tables), TBookTarget::CurrentDataSet);
  ASSERT_TRUE(result.applied) << result.problem.english;
  ASSERT_EQ(School().RoomsCount(), 2);
  EXPECT_EQ(lab->Capacity(), 24);
  EXPECT_TRUE(lab->Unavailable(1, 1));
  EXPECT_TRUE(School().FindRoom("ح")->Unavailable(2, 3));
}

}  // namespace
}  // namespace vantorel
