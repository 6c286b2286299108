#include "reports/TimetableWorkbook.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/InternalError.h"
#include "base/Utils.h"
#include "engine/RoomPlacement.h"
#include "model/BackupHour.h"
#include "model/Grade.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "reports/XmlText.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using namespace std::chrono;

const system_clock::time_point kCreated = sys_days{2026y / December / 1} + 8h;

// Two days of three periods with a break after the first; one grade whose name needs escaping in
// XML and doubling in a link; a teacher of two subjects with a joint lesson, a busy mark and a
// substitute duty; a teacher without lessons.
class TimetableWorkbookTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(2, 3).Subject("رياضيات").Subject("علوم").Teacher("أحمد", 4).Teacher("سالم", 2).Teacher("خالد", 2);
    TTiming& timing = *school().GetTiming(0);
    timing.zeroIntervalCount();
    timing.AddPeriod();
    timing.AddBreak();
    timing.AddPeriod();
    timing.AddPeriod();
    b.Grade("السابع & 'أ'", 1);
    tSection* section = b.Section("السابع & 'أ'");
    b.Place(b.Assign("أحمد", "رياضيات", section, 2), 1, 1);
    b.Place(b.AssignJoint({"أحمد", "سالم"}, "علوم", section, 1), 2, 2);
    b.TeacherNamed("سالم")->SetState(2, 1, tStateValue::TeacherBusy);
    school().CreateBackupHour(1, 3, b.TeacherNamed("سالم"));
    code = XmlEscape(section->code());
  }

  TTimetableWorkbook Built(const TWorkbookOptions& options) {
    TTimetableWorkbook workbook(options);
    workbook.Build();
    return workbook;
  }

  static std::string CellText(TWorkBook& book, const std::string& sheetName, int row, int col) {
    const TWorksheet* sheet = book.getWorksheetByName(sheetName);
    EXPECT_NE(sheet, nullptr) << sheetName;
    if (sheet == nullptr) return "<no sheet>";
    const TCell* cell = sheet->Table.cellCovering(row, col);
    return cell != nullptr ? cell->Text() : "<no cell>";
  }

  // The section's home room «قاعة السابع» (code «س7») takes the mathematics at day 1 period 1; the
  // laboratory «مختبر» of science, closed at day 1 period 3, the shared science at day 2 period 2.
  void AddRooms() {
    tRoom* home = school().CreateRoom("قاعة السابع");
    home->SetCode("س7");
    b.Section("السابع & 'أ'")->SetHomeRoom(home);
    tRoom* lab = school().CreateRoom("مختبر");
    lab->AddSubject(b.SubjectNamed("علوم"));
    lab->SetUnavailable(1, 3, true);
    PlaceRooms();
  }

  SchoolBuilder b;
  std::string code;  // the section's code as the cells hold it
};

// The whole document for the options all off and all on, compared with files kept beside the
// test. VANTOREL_UPDATE_GOLDEN=1 rewrites them; a changed file is then read and committed.
TEST_F(TimetableWorkbookTest, DocumentMatchesGoldenFiles) {
  const struct {
    const char* file;
    TWorkbookOptions options;
  } cases[] = {
      {"workbook_plain.xml", {}},
      {"workbook_all_options.xml", {true, true, true, true}},
      {"workbook_timing_and_teacher.xml", {true, false, false, true}},
  };
  for (const auto& c : cases) {
    ResetSchool();
    SetUp();
    const std::string document = Built(c.options).Book().Document(kCreated);
    const std::filesystem::path golden = std::filesystem::path(VANTOREL_TEST_DATA_DIR) / "reports/golden" / c.file;
    if (std::getenv("VANTOREL_UPDATE_GOLDEN") != nullptr) WriteFileBytes(golden, document);
    EXPECT_EQ(document, ReadFileBytes(golden)) << c.file;
  }
}

TEST_F(TimetableWorkbookTest, SheetsInOrderWithContentsLinks) {
  TTimetableWorkbook workbook = Built({});
  TWorkBook& book = workbook.Book();
  const std::vector<std::string> names = {
      "المحتويات",   "جدول المدرسة حسب المعلمين", "جدول المدرسة حسب الشُعب", "جداول المعلمين",
      "جداول الشعب", "توزيع المعلمين على الشعب",  "السابع &amp; 'أ'"};
  ASSERT_EQ(book.WorksheetCount(), static_cast<int>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(book.getWorksheet(static_cast<int>(i)).Name(), names[i]);

  const TCell* link = book.getWorksheet(0).Table.cellCovering(9, 1);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Text(), "6السابع &amp; 'أ'");
  EXPECT_EQ(link->HRef, "#'السابع &amp; ''أ'''!A1");
  EXPECT_EQ(link->MergeAcross, 10);
}

TEST_F(TimetableWorkbookTest, LessonsStatesBreaksAndDuties) {
  TTimetableWorkbook workbook = Built({});
  TWorkBook& book = workbook.Book();
  // School by teachers: row 5 + teacher position; a day block is 4 columns (3 periods, 1 break).
  EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 4, 6), "الفسحة");
  EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 4, 7), "الثانية");
  EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 5, 5), code);      // أحمد, day 1 period 1
  EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 6, 9), "مشغول");   // سالم, day 2 period 1
  EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 6, 8), "احتياط");  // duty day 1 period 3
  EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 6, 11), code);     // joint lesson day 2 period 2
  // The teacher's own block: the duty again, at CalcCol(3) + 1 = column 5, on day 1.
  EXPECT_EQ(CellText(book, "جداول المعلمين", 2, 3), "الفسحة");
  const int salemBlock = 1 + 2 * 2 + 3;  // أحمد teaches two subjects: two rows a day
  EXPECT_EQ(CellText(book, "جداول المعلمين", salemBlock + 2, 5), "احتياط");
  EXPECT_EQ(CellText(book, "جداول المعلمين", salemBlock + 3, 2), "مشغول");
  // The teacher of two subjects names the subject under the section code.
  EXPECT_EQ(CellText(book, "جداول المعلمين", 3, 2), code);
  EXPECT_EQ(CellText(book, "جداول المعلمين", 4, 2), "رياضيات");
  // Joint assignment: " '+" before its count in both teachers' rows of the distribution.
  EXPECT_EQ(CellText(book, "توزيع المعلمين على الشعب", 5, 5), "2");
  EXPECT_EQ(CellText(book, "توزيع المعلمين على الشعب", 6, 5), " '+1");
  EXPECT_EQ(CellText(book, "توزيع المعلمين على الشعب", 7, 5), " '+1");
}

// A file can hold duties beyond its week (the day shortened by an older program). It reads, and
// the workbook leaves those duties out instead of failing on a period it has no column for.
TEST_F(TimetableWorkbookTest, DutiesBeyondTheWeekOfAFileReadAreLeftOut) {
  school().CreateBackupHour(1, 4, b.TeacherNamed("سالم"));  // beyond the day of 3 periods
  school().CreateBackupHour(3, 1, b.TeacherNamed("خالد"));  // beyond the week of 2 days
  const std::filesystem::path folder = UniqueTestFolder();
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "duties.vtl";
  std::string error;
  ASSERT_TRUE(school().SaveToFile(file, &error)) << error;
  ASSERT_EQ(school().LoadFromFile(file), TLoadResult::Loaded) << school().LastReadError();
  std::filesystem::remove_all(folder);
  for (const TWorkbookOptions& options : {TWorkbookOptions{}, TWorkbookOptions{.HideBreaks = true}}) {
    SCOPED_TRACE(options.HideBreaks ? "breaks hidden" : "breaks shown");
    TTimetableWorkbook workbook = Built(options);
    TWorkBook& book = workbook.Book();
    const int dutyCol = options.HideBreaks ? 7 : 8;  // the duty inside the week stays
    EXPECT_EQ(CellText(book, "جدول المدرسة حسب المعلمين", 6, dutyCol), "احتياط");
  }
}

TEST_F(TimetableWorkbookTest, HideBreaksLeavesOutEveryBreakColumn) {
  TWorkbookOptions options;
  options.HideBreaks = true;
  TTimetableWorkbook workbook = Built(options);
  for (int i = 0; i < workbook.Book().WorksheetCount(); ++i) {
    const TWorksheet& sheet = workbook.Book().getWorksheet(i);
    for (const auto& row : sheet.Table.Rows())
      for (const auto& cell : row->Cells()) EXPECT_EQ(cell->Text().find("الفسحة"), std::string::npos) << sheet.Name();
  }
  EXPECT_EQ(workbook.CalcCol(2, nullptr), 2);
  TTimetableWorkbook withBreaks({});
  EXPECT_EQ(withBreaks.CalcCol(2, nullptr), 3);
  EXPECT_EQ(withBreaks.CalcCol(1, nullptr), 1);
  EXPECT_THROW(
      {
        try {
          withBreaks.CalcCol(4, nullptr);
        } catch (const TInternalError& e) {
          EXPECT_STREQ(e.what(), "P_error: p1 out of range in CalcCol.");
          throw;
        }
      },
      TInternalError);
}

TEST_F(TimetableWorkbookTest, ShowTeacherGivesSectionsTwoRowsADay) {
  for (bool showTeacher : {false, true}) {
    TWorkbookOptions options;
    options.ShowTeacher = showTeacher;
    TTimetableWorkbook workbook = Built(options);
    TWorkBook& book = workbook.Book();
    const int h = showTeacher ? 2 : 1;
    // Sections' sheet: title, headings, then day 1 from row 3 and day 2 from row 3 + h.
    EXPECT_EQ(CellText(book, "جداول الشعب", 3, 2), "رياضيات");
    EXPECT_EQ(CellText(book, "جداول الشعب", 3 + h, 1), WeekdayName(2, school().FirstDay()));
    EXPECT_EQ(CellText(book, "جداول الشعب", 3 + h, 4), "علوم");
    if (showTeacher) {
      EXPECT_EQ(CellText(book, "جداول الشعب", 4 + h, 4), "أحمد+سالم");
    }
    // An empty period covers the section's rows of the day.
    const TCell* empty = book.getWorksheetByName("جداول الشعب")->Table.cellCovering(3, 4);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->MergeDown, h - 1);
  }
}

// Without rooms the option changes nothing: every document is the one the options give without it.
TEST_F(TimetableWorkbookTest, ASchoolWithoutRoomsGetsTheSameWorkbookWhenRoomsAreAskedFor) {
  for (TWorkbookOptions options : {TWorkbookOptions{}, TWorkbookOptions{true, true, true, true}}) {
    SCOPED_TRACE(options.ShowTiming);
    const std::string without = Built(options).Book().Document(kCreated);
    options.ShowRooms = true;
    EXPECT_EQ(Built(options).Book().Document(kCreated), without);
  }
}

// A school with rooms gets a sheet of the rooms' weeks after the sections' (and in the contents):
// per room a title, the period headings and three rows a day (sections, subject, teachers).
TEST_F(TimetableWorkbookTest, TheRoomsSheetShowsEachRoomsWeek) {
  AddRooms();
  TTimetableWorkbook workbook = Built({});
  TWorkBook& book = workbook.Book();
  ASSERT_GT(book.WorksheetCount(), 6);
  EXPECT_EQ(book.getWorksheet(5).Name(), "جداول القاعات");
  EXPECT_EQ(CellText(book, "المحتويات", 8, 1), "5جداول القاعات");
  const char* sheet = "جداول القاعات";
  // The home room: rows 1 and 2 the title and headings, day 1 in rows 3 to 5, day 2 in 6 to 8;
  // columns 2, 4 and 5 the periods, 3 the break.
  EXPECT_EQ(CellText(book, sheet, 1, 1), "القاعة : قاعة السابع (س7)");
  EXPECT_EQ(CellText(book, sheet, 2, 3), "الفسحة");
  EXPECT_EQ(CellText(book, sheet, 3, 1), WeekdayName(1, school().FirstDay()));
  EXPECT_EQ(CellText(book, sheet, 3, 2), code);
  EXPECT_EQ(CellText(book, sheet, 4, 2), "رياضيات");
  EXPECT_EQ(CellText(book, sheet, 5, 2), "أحمد");
  EXPECT_EQ(CellText(book, sheet, 6, 4), "");
  // The laboratory from row 10: its science on day 2 (rows 15 to 17) and its closed period, one
  // cell over the day's three rows.
  EXPECT_EQ(CellText(book, sheet, 10, 1), "القاعة : مختبر    المواد: علوم");
  EXPECT_EQ(CellText(book, sheet, 15, 4), code);
  EXPECT_EQ(CellText(book, sheet, 16, 4), "علوم");
  EXPECT_EQ(CellText(book, sheet, 17, 4), "أحمد+سالم");
  const TCell* closed = book.getWorksheetByName(sheet)->Table.cellCovering(12, 5);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->Text(), "غير متاحة");
  EXPECT_EQ(closed->MergeDown, 2);
}

// Asked for, the rooms take a row of their own under the lessons of the teachers' and the sections'
// timetables (after the teachers' row in a section's); without the option the cells are as before.
TEST_F(TimetableWorkbookTest, RoomsAskedForTakeARowUnderTheLessons) {
  AddRooms();
  for (const bool showTeacher : {false, true}) {
    SCOPED_TRACE(showTeacher);
    TWorkbookOptions options;
    options.ShowTeacher = showTeacher;
    options.ShowRooms = true;
    TTimetableWorkbook workbook = Built(options);
    TWorkBook& book = workbook.Book();
    const int h = showTeacher ? 3 : 2;
    EXPECT_EQ(CellText(book, "جداول الشعب", 3, 2), "رياضيات");
    EXPECT_EQ(CellText(book, "جداول الشعب", 3 + h - 1, 2), "س7");
    EXPECT_EQ(CellText(book, "جداول الشعب", 3 + h, 4), "علوم");
    EXPECT_EQ(CellText(book, "جداول الشعب", 3 + 2 * h - 1, 4), "مختبر");
    // The school by sections and the grade's sheet share the section's rows.
    EXPECT_EQ(CellText(book, "جدول المدرسة حسب الشُعب", 5 + h - 1, 3), "س7");
    // أحمد teaches two subjects: the section, the subject, then the room; three rows a day.
    EXPECT_EQ(CellText(book, "جداول المعلمين", 3, 2), code);
    EXPECT_EQ(CellText(book, "جداول المعلمين", 4, 2), "رياضيات");
    EXPECT_EQ(CellText(book, "جداول المعلمين", 5, 2), "س7");
    EXPECT_EQ(CellText(book, "جداول المعلمين", 8, 4), "مختبر");
  }
  TTimetableWorkbook plain = Built({});
  EXPECT_EQ(CellText(plain.Book(), "جداول الشعب", 4, 1), WeekdayName(2, school().FirstDay()));
}

TEST_F(TimetableWorkbookTest, TeacherWithoutLessonsUsesTheFirstScheduleAndEmptyRows) {
  TTimetableWorkbook workbook = Built({});
  TWorkBook& book = workbook.Book();
  const int khaledBlock = 1 + (2 * 2 + 3) + (2 * 1 + 3);
  EXPECT_EQ(CellText(book, "جداول المعلمين", khaledBlock + 1, 3), "الفسحة");
  for (int day = 1; day <= 2; ++day)
    for (int col : {2, 4, 5}) EXPECT_EQ(CellText(book, "جداول المعلمين", khaledBlock + 1 + day, col), "");
}

TEST_F(TimetableWorkbookTest, RepeatedGradeNamesGetALetterAndTheirOwnSheets) {
  b.Grade("الثامن", 1).Grade("الثامن", 1);
  TGrade* first = school().GetGrade(1);
  TGrade* second = school().GetGrade(2);
  TTimetableWorkbook workbook = Built({});
  TWorkBook& book = workbook.Book();
  EXPECT_EQ(first->name(), "الثامن");
  EXPECT_EQ(second->name(), "الثامنA");
  EXPECT_NE(book.getWorksheetByName("الثامن"), nullptr);
  EXPECT_NE(book.getWorksheetByName("الثامنA"), nullptr);
}

// A grade named like one of the program's own sheets, or like another grade but for the case of its
// letters (spreadsheets compare sheet names so), still gets a sheet of its own, and every contents
// link leads to the sheet it names.
TEST_F(TimetableWorkbookTest, EverySheetNameIsUniqueIgnoringCaseAndTheContentsLeadToEach) {
  b.Grade("جداول الشعب", 1).Grade("المحتويات", 1).Grade("Grade x", 1).Grade("GRADE X", 1);
  TTimetableWorkbook workbook = Built({});
  TWorkBook& book = workbook.Book();
  std::set<std::string> folded;
  for (int i = 0; i < book.WorksheetCount(); ++i) {
    std::string name = book.getWorksheet(i).Name();
    SCOPED_TRACE(name);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(folded.insert(name).second);
    if (i == 0) continue;
    const TCell* link = book.getWorksheet(0).Table.cellCovering(i + 3, 1);
    ASSERT_NE(link, nullptr);
    std::string quoted;
    for (const char c : book.getWorksheet(i).Name()) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    EXPECT_EQ(link->HRef, "#'" + quoted + "'!A1");
  }
  EXPECT_EQ(book.WorksheetCount(), 11);
}

TEST_F(TimetableWorkbookTest, FailureIsShownAndReportedAsFailure) {
  ScriptedPort port;
  const std::filesystem::path folder = UniqueTestFolder();
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(CreateTimetableWorkbook(folder / "missing folder" / "book.xml"));
  EXPECT_EQ(port.LastText().rfind("Exception error:", 0), 0u) << port.LastText();
  EXPECT_TRUE(CreateTimetableWorkbook(folder / "book.xml"));
  EXPECT_TRUE(std::filesystem::exists(folder / "book.xml"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vantorel
