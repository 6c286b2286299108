#pragma once
// The timetable workbook: the whole school by teachers and by sections, every teacher's and every
// section's timetable, every room's (a school with rooms), the distribution of teachers over sections and one sheet per
// grade, behind a contents sheet with links. It is built on the XML spreadsheet model and saved as one document that
// the spreadsheet application opens.
#include <filesystem>
#include <string>
#include <vector>

#include "reports/XmlSpreadSheet.h"

namespace vantorel {

class TBackupHour;
class TTiming;
class TInterval;
class tTimeTable;
class tSection;
class tTeacher;
class tRoom;
class TGrade;

struct TWorkbookOptions {
  bool ShowTiming = false;   // rows with the start and end times of the periods
  bool HideBreaks = false;   // no break columns
  bool LeftToRight = false;  // sheets read left to right; the time separator becomes "-"
  bool ShowTeacher = false;  // section timetables name the teachers under the subjects
  bool ShowRooms = false;    // teachers' and sections' timetables name each lesson's room (a school with rooms)
};

// The options the person chose last; they last for the whole run of the program.
TWorkbookOptions& WorkbookOptions();

inline constexpr const char* kBreakCellText = "الفسحة";
inline constexpr const char* kDutyCellText = "احتياط";
inline constexpr const char* kRoomUnavailableText = "غير متاحة";

inline constexpr const char* kWorkbookXmlFileName = "VantorelResult.xml";
inline constexpr const char* kWorkbookXlsxFileName = "VantorelResult.xlsx";

// Builds the workbook with WorkbookOptions() and saves it to fileName. Sorts the sections and the
// teacher-subject lists, and may rename grades that share a name. An error while building or
// saving is shown to the person ("Exception error:" and its text); answers whether the file was
// written.
bool CreateTimetableWorkbook(const std::filesystem::path& fileName);

class TTimetableWorkbook {
 public:
  explicit TTimetableWorkbook(const TWorkbookOptions& options);

  // Every sheet of the current school; throws on data that cannot be laid out.
  void Build();
  const TWorkBook& Book() const { return fBook; }
  TWorkBook& Book() { return fBook; }

  // 1-based column of `period` within one day's block of the schedule (the school's first
  // schedule when none is given).
  int CalcCol(int period, TTiming* timing) const;
  // Whether the duty lies on a cell of the week as the schedule lays it out (the school's first
  // schedule when none is given). Files of older programs can hold duties beyond a shortened day;
  // those have no column and are not written.
  bool DutyInWeek(const TBackupHour& duty, TTiming* timing) const;

 private:
  void AddStyles();
  void AddSchoolByTeachersSheet();
  void AddSchoolBySectionsSheet();
  void AddTeachersSheet();
  void AddSectionsSheet();
  void AddRoomsSheet();
  void AddDistributionSheet();
  void AddGradeSheets();
  void InsertContentsSheet();

  // One teacher's block of the teachers' sheet, starting at `row`; answers the next block's row.
  int AddTeacherBlock(TWorksheet& sheet, const tTeacher& teacher, int row);
  // One room's block of the rooms' sheet, starting at `row`; answers the next block's row.
  int AddRoomBlock(TWorksheet& sheet, const tRoom& room, int row);
  // One day of a section's timetable (SectionRows() rows from `row`), the intervals from `col` on.
  void AddSectionDayCells(TWorksheet& sheet, const tSection& section, const std::vector<TInterval*>& intervals, int day,
                          int row, int col, const TStyle& style);
  // Headings of a schedule's intervals from `col` in `row`, with their time texts in `row` + 1.
  void AddIntervalHeadings(TWorksheet& sheet, TTiming& timing, int row, int col, bool withTimes);
  // The intervals of one day's block in the school sheets, and the block's width.
  std::vector<TInterval*> SchoolDayIntervals() const;
  int SchoolDayWidth() const;
  // Rows 3 and 4 of a school sheet: the day names over their blocks and the period headings.
  void AddSchoolDayHeadings(TWorksheet& sheet, int firstCol);
  // The section's schedule; a section without a grade uses the school's first one.
  static TTiming& SectionTiming(const tSection& section);

  // Shared pieces of the sheets.
  void SetCell(TCell& cell, const std::string& text, const TStyle& style, const std::string& href = "");
  void SetCellInt(TCell& cell, int number, const TStyle& style);
  // Merges the rectangle and writes a plain text into it.
  void FillText(TWorksheet& sheet, int row1, int col1, int row2, int col2, const std::string& text, const TStyle& style,
                const std::string& href = "");
  TWorksheet& AddSheet(const std::string& name);
  // A sheet of one row per teacher: widths of columns 2 to 4, and the sheet's name as its title.
  TWorksheet& AddListSheet(const char* title, int width2, int width3, int width4);
  const TStyle& OddEven(int n) const { return n % 2 != 0 ? *fOddRow : *fEvenRow; }
  // Intervals of a schedule that get a column, in order; a kind other than period or break
  // raises `refusal`.
  std::vector<TInterval*> ShownIntervals(TTiming& timing, const char* refusal) const;
  std::string IntervalHeading(const TInterval& interval) const;
  std::string IntervalTime(TTiming& timing, int intervalIndex) const;
  std::string TimeSeparator() const;
  std::string DayName(int day) const;
  // Rows of a section's day: the subjects, and the teachers and the rooms when they are shown.
  int SectionRows() const { return 1 + (fOptions.ShowTeacher ? 1 : 0) + (fShowRooms ? 1 : 0); }
  // Gives column `col` the width and lets it reach the sheet's last used column.
  static void WidenColumnsFrom(TWorksheet& sheet, int col, int width);

  TWorkbookOptions fOptions;
  bool fShowRooms = false;  // asked for, and the school has rooms
  TWorkBook fBook;
  TStyle* fTitle = nullptr;
  TStyle* fTime = nullptr;
  TStyle* fDayRow = nullptr;
  TStyle* fPeriodNo = nullptr;
  TStyle* fOddRow = nullptr;
  TStyle* fEvenRow = nullptr;
};

}  // namespace vantorel
