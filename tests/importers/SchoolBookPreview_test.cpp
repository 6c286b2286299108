// The preview compares each row with the data set's own workbook by the columns that name its
// record: the sample's own workbook changes nothing; a new name is added; a different value, and only
// a filled one, changes the record.
#include "importers/SchoolBookPreview.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/Utils.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookLayout.h"
#include "importers/SchoolBookNames.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using namespace book_names;
using SchoolBookPreview = SchoolFixture;

TSchoolBook Read(const TSheetTables& tables) {
  TProblemList problems;
  TSchoolBook book = ReadSchoolBook(tables, problems);
  EXPECT_TRUE(problems.empty()) << problems.Joined().english;
  return book;
}

TEST_F(SchoolBookPreview, NewNamesAreAddedAndDifferentValuesChanged) {
  ASSERT_EQ(School().LoadFromFile(std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr"),
            TLoadResult::Loaded);
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables, Read(tables))) {
    SCOPED_TRACE(sheet.sheet);
    EXPECT_EQ(sheet.added + sheet.changed, 0);
  }
  for (TSheetTable& table : tables) {
    if (table.name != kTeacherSheet) continue;
    table.rows[1][1] = "11";                             // row 2: another load
    table.rows[2] = {table.rows[2][0], "", "", "", ""};  // row 3: empty cells keep the values
    table.rows.push_back({"معلم جديد"});                 // row 22
  }
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables, Read(tables))) {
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
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables, Read(tables))) {
    if (sheet.sheet != kTeacherSheet) continue;
    EXPECT_EQ(sheet.added, 0);
    EXPECT_EQ(sheet.rows.at(2), TRowChange::Changed);
    ASSERT_EQ(sheet.lookAlikes.size(), 1u);
    EXPECT_EQ(sheet.lookAlikes[0], std::make_pair(written, before));
  }
  TProblemList problems;
  const TBookApplyResult result =
      ApplySchoolBook(ReadSchoolBook(tables, problems), TBookTarget::CurrentDataSet, problems);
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
  for (const TSheetPreview& sheet : PreviewSchoolBook(tables, Read(tables)))
    counts[sheet.sheet] = {sheet.added, sheet.changed, sheet.unchanged};
  EXPECT_EQ(counts[kRoomSheet], std::make_tuple(1, 1, 0));
  EXPECT_EQ(counts[kRoomClosedSheet], std::make_tuple(1, 0, 1));
  TProblemList problems;
  const TBookApplyResult result =
      ApplySchoolBook(ReadSchoolBook(tables, problems), TBookTarget::CurrentDataSet, problems);
  ASSERT_TRUE(result.applied) << result.problem.english;
  ASSERT_EQ(School().RoomsCount(), 2);
  EXPECT_EQ(lab->Capacity(), 24);
  EXPECT_TRUE(lab->Unavailable(1, 1));
  EXPECT_TRUE(School().FindRoom("ح")->Unavailable(2, 3));
}

// The sections without pupils are one value of their grade's row, a list in any order: another list
// changes the grade's sections, an empty cell unmarks them all, and a workbook without the column
// (written before the mark was known) leaves every mark as it is.
TEST_F(SchoolBookPreview, SectionsWithoutPupilsAreComparedAsTheirGradesValue) {
  struct Case {
    const char* what;
    std::function<void(TSheetTable&)> write;
    int row;
    TRowChange expected;
    std::string marksAfter;
  };
  const auto cell = [](size_t row, const char* text) {
    return [row, text](TSheetTable& grades) { grades.rows.at(row - 1).at(7) = text; };
  };
  const Case cases[] = {
      {"the data set's own workbook", [](TSheetTable&) {}, 2, TRowChange::Unchanged, "7/1 7/3 "},
      {"an old workbook without the column",
       [](TSheetTable& grades) {
         for (auto& row : grades.rows) row.pop_back();
       },
       2, TRowChange::Unchanged, "7/1 7/3 "},
      {"the same sections in another order", cell(2, "7/3، 7/1"), 2, TRowChange::Unchanged, "7/1 7/3 "},
      {"one section less", cell(2, "7/1"), 2, TRowChange::Changed, "7/1 "},
      {"an empty cell", cell(2, ""), 2, TRowChange::Changed, ""},
      {"a section of another grade", cell(3, "8/2"), 3, TRowChange::Changed, "7/1 7/3 8/2 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(School().LoadFromFile(std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr"),
              TLoadResult::Loaded);
    School().GetSection(0)->SetWithoutPupils(true);
    School().GetSection(2)->SetWithoutPupils(true);
    TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
    for (TSheetTable& table : tables)
      if (table.name == kGradeSheet) c.write(table);
    for (const TSheetPreview& sheet : PreviewSchoolBook(tables, Read(tables))) {
      if (sheet.sheet != kGradeSheet) continue;
      EXPECT_EQ(sheet.rows.at(c.row), c.expected);
      EXPECT_EQ(sheet.changed, c.expected == TRowChange::Changed ? 1 : 0);
    }
    const TBookApplyResult result = ApplySchoolBook(Read(tables), TBookTarget::CurrentDataSet);
    ASSERT_TRUE(result.applied) << result.problem.english;
    std::string marks;
    for (const tSection* section : School().Sections())
      if (section->WithoutPupils()) marks += section->code() + " ";
    EXPECT_EQ(marks, c.marksAfter);
  }
}

// The same value written another way leaves a record as it is, the way the import reads it: a
// spreadsheet's time of day for "07:30", Arabic-Indic digits, "5.0" for 5, a day by its number, one
// limit for every day, a name written another way where it only points to a record. Another value
// changes it.
TEST_F(SchoolBookPreview, TheSameValueWrittenAnotherWayLeavesTheRecordAsItIs) {
  ASSERT_EQ(School().LoadFromFile(std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr"),
            TLoadResult::Loaded);
  const auto indic = [](const std::string& text) {
    std::string out;
    for (char c : text)
      out += c >= '0' && c <= '9' ? std::string("\xD9") + static_cast<char>('\xA0' + (c - '0')) : std::string(1, c);
    return out;
  };
  const auto fraction = [](const std::string& clock) {
    const int minutes = std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
    return fmt::format("{:.12g}", minutes / 1440.0);
  };
  const auto later = [](const std::string& clock) {
    const int minutes = std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)) + 15;
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
  };
  const auto dayNumber = [](const std::string& name) {
    for (int day = 1; day <= 7; ++day)
      if (WeekdayName(day, School().SchoolRec().FirstDay()) == name) return std::to_string(day);
    return name;
  };
  const auto everyDay = [](const std::string& one) {
    std::string all = one;
    for (int day = 2; day <= School().DayCount(); ++day) all += " " + one;
    return all;
  };
  struct Case {
    const char* what;
    const char* sheet;
    const char* column;
    std::function<std::string(const std::string&)> write;
    TRowChange expected;
  };
  const Case cases[] = {
      {"a time as a fraction of a day", kTimingSheet, kStart, fraction, TRowChange::Unchanged},
      {"Arabic-Indic digits", kSubjectSheet, kSessionLen, indic, TRowChange::Unchanged},
      {"a whole number with decimals", kTeacherSheet, kLoad, [](const std::string& n) { return n + ".0"; },
       TRowChange::Unchanged},
      {"Arabic-Indic periods of a grade's subject", kGradeSubjectSheet, kWeekly, indic, TRowChange::Unchanged},
      {"a day by its number", kBusySheet, kDay, dayNumber, TRowChange::Unchanged},
      {"one limit written for every day", kTeacherSheet, kMaxOnDay, everyDay, TRowChange::Unchanged},
      {"a teacher named another way in an assignment", kAssignmentSheet, kTeacher,
       [](const std::string& name) { return name.substr(0, 2) + "ـ" + name.substr(2); }, TRowChange::Unchanged},
      {"a later start", kTimingSheet, kStart, later, TRowChange::Changed},
      {"another load", kTeacherSheet, kLoad, [](const std::string& n) { return std::to_string(std::stoi(n) + 1); },
       TRowChange::Changed},
      {"other periods in Arabic-Indic digits", kGradeSubjectSheet, kWeekly,
       [&indic](const std::string& n) { return indic(std::to_string(std::stoi(n) + 1)); }, TRowChange::Changed},
  };
  const TSheetTables own = SchoolBookTables(SchoolBookOfDataSet());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSheetTables tables = own;
    for (TSheetTable& table : tables)
      if (table.name == c.sheet) {
        const auto& headings = table.rows[0];
        const size_t column = std::find(headings.begin(), headings.end(), c.column) - headings.begin();
        ASSERT_LT(column, table.rows[1].size());
        ASSERT_FALSE(table.rows[1][column].empty());
        table.rows[1][column] = c.write(table.rows[1][column]);
      }
    TProblemList problems;
    const TSchoolBook book = ReadSchoolBook(tables, problems);
    ASSERT_TRUE(problems.empty()) << problems.Joined().english;
    for (const TSheetPreview& sheet : PreviewSchoolBook(tables, book)) {
      if (sheet.sheet == c.sheet)
        EXPECT_EQ(sheet.rows.at(2), c.expected);
      else
        EXPECT_EQ(sheet.added + sheet.changed, 0) << sheet.sheet;
    }
  }
}

}  // namespace
}  // namespace vantorel
