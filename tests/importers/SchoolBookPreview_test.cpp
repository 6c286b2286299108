// The preview compares each row with the data set's own workbook by the columns that name its
// record: the sample's own workbook changes nothing; a new name is added; a different value, and only
// a filled one, changes the record.
#include "importers/SchoolBookPreview.h"

#include <gtest/gtest.h>

#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookLayout.h"
#include "importers/SchoolBookNames.h"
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

}  // namespace
}  // namespace vantorel
