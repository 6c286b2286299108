/*
 * Builds the timetable workbook and holds the helpers its sheet builders share.
 * CreateTimetableWorkbook makes a TTimetableWorkbook from the run-wide options, Build fills it and
 * the book is saved. Build adds the styles, sorts the school's lists, appends the sheets in a
 * fixed order and then puts the contents sheet in front. The style pointers set by AddStyles are
 * read by every later sheet method, so AddStyles must run first. The helpers escape plain text for
 * XML before it reaches a cell, give every sheet the publisher page header, and map a period to
 * its column within a day's block, counting breaks unless they are hidden.
 */
#include "reports/TimetableWorkbook.h"

#include <exception>

#include "base/InternalError.h"
#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/BackupHour.h"
#include "model/Interval.h"
#include "model/SchoolRec.h"
#include "model/Timing.h"
#include "reports/ProductInfo.h"
#include "reports/XmlText.h"
#include "school/School.h"

namespace vantorel {

namespace {

// Number of columns that the contents sheet's two title rows and each link row are merged across.
constexpr int kContentsWidth = 11;

// Every printed page names the publisher at its right-hand top: "&R" is the header's right part.
std::string PageHeader() { return "&amp;R" + XmlEscape(std::string(kPublisherName) + " " + kPublisherPhone); }

// A link to a sheet's first cell. A quote inside a quoted sheet name is written twice, as the
// spreadsheet application reads it; a single one would end the name early.
std::string SheetLink(const std::string& sheetName) {
  std::string quoted;
  for (char c : sheetName) {
    quoted += c;
    // Example: the name a'b becomes a''b, so the link reads #'a''b'!A1.
    if (c == '\'') quoted += '\'';
  }
  return Format("#'%s'!A1", quoted);
}

}  // namespace

// Built on the first call and kept for the whole run; callers get a reference, so a change made
// through it is seen by every workbook built later.
TWorkbookOptions& WorkbookOptions() {
  static TWorkbookOptions options;
  return options;
}

bool CreateTimetableWorkbook(const std::filesystem::path& fileName) {
  try {
    // The workbook is local; its book is saved while the object still lives.
    TTimetableWorkbook workbook(WorkbookOptions());
    workbook.Build();
    workbook.Book().save(fileName);
    return true;
  } catch (const std::exception& error) {
    // Any std::exception from building or saving ends here: the person sees its text and the
    // caller gets false.
    ShowInfo(std::string("Exception error:") + error.what());
    return false;
  }
}

TTimetableWorkbook::TTimetableWorkbook(const TWorkbookOptions& options) : fOptions(options) {
  // The direction is set on the book before any sheet exists.
  fBook.LeftToRight = options.LeftToRight;
}

void TTimetableWorkbook::Build() {
  // A school without rooms gets the workbook it always had, whatever the option says.
  fShowRooms = fOptions.ShowRooms && School().HasRooms();
  // Styles come first, since every sheet method dereferences the style pointers set there.
  AddStyles();
  // Sorted before any sheet is written, so every sheet lists sections and teacher-subject lists in
  // the same order.
  School().SortSections();
  School().SortSpecials();
  AddSchoolByTeachersSheet();
  AddSchoolBySectionsSheet();
  AddTeachersSheet();
  AddSectionsSheet();
  // The rooms sheet depends only on the school having rooms, not on the ShowRooms option.
  if (School().HasRooms()) AddRoomsSheet();
  AddDistributionSheet();
  AddGradeSheets();
  // Last, so that it can list every sheet already added; InsertContentsSheet puts it at position
  // 0.
  InsertContentsSheet();
}

void TTimetableWorkbook::AddStyles() {
  // Gives a style a solid fill of the given color.
  auto filled = [](TStyle& style, const char* color) {
    style.Interior.Color = color;
    style.Interior.Pattern = "Solid";
  };
  // The default style has no fill.
  fBook.AddStyle("Default", "Normal").Interior.clear();

  // These pointers stay valid while more styles are added, because the book holds each style by
  // unique_ptr and hands back a reference to the style itself.
  fTitle = &fBook.AddStyle("sTitle", "TitleStyle");
  fTitle->Alignment.Horizontal = enumHorizontal::hRight;
  filled(*fTitle, "#8EA9DB");

  fTime = &fBook.AddStyle("sTime", "TimingRowStyle");
  fTime->AddBorders(enumBorderLineStyle::continuous, 1);
  filled(*fTime, "#FFE699");

  fDayRow = &fBook.AddStyle("sDayRow", "DayRowStyle");
  fDayRow->AddBorders(enumBorderLineStyle::continuous, 2);
  filled(*fDayRow, "#E7E6E6");

  fPeriodNo = &fBook.AddStyle("sPeriodNo", "PeriodNoStyle");
  fPeriodNo->AddBorders(enumBorderLineStyle::continuous, 1);
  filled(*fPeriodNo, "#8EA9DB");

  fOddRow = &fBook.AddStyle("sOddRow", "OddRowStyle");
  fOddRow->AddBorders(enumBorderLineStyle::continuous, 1);
  fOddRow->Interior.clear();

  fEvenRow = &fBook.AddStyle("sEvenRow", "EvenRowStyle");
  fEvenRow->AddBorders(enumBorderLineStyle::continuous, 1);
  filled(*fEvenRow, "#B4C6E7");
}

void TTimetableWorkbook::InsertContentsSheet() {
  // Counted before the insert, so the loop covers only the other sheets, which then sit at indices
  // 1 to sheetCount.
  const int sheetCount = fBook.WorksheetCount();
  TWorksheet& sheet = fBook.InsertWorksheet(0, "المحتويات");
  sheet.PageSetup().HeaderData = PageHeader();
  FillText(sheet, 1, 1, 1, kContentsWidth, Format("برنامج جدول الحصص المدرسي الإصدار %d", kProgramRelease), *fTitle);
  FillText(sheet, 2, 1, 2, kContentsWidth, "اضغط على رابط اسم الصفحة", *fTitle);
  for (int i = 1; i <= sheetCount; ++i) {
    const std::string& name = fBook.getWorksheet(i).Name();  // already in XML form
    TRange range(sheet);
    // The first link lands in row 4, so row 3 stays empty; the name is passed unescaped because
    // the book already stores it in XML form.
    range.Fill(i + 3, 1, i + 3, kContentsWidth, std::to_string(i) + name, *fTitle, SheetLink(name));
  }
}

// ---- shared pieces ----

TWorksheet& TTimetableWorkbook::AddSheet(const std::string& name) {
  // The name is escaped here, and the book may still swap forbidden characters or add a number
  // when the name is taken.
  TWorksheet& sheet = fBook.AddWorksheet(XmlEscape(name));
  sheet.PageSetup().HeaderData = PageHeader();
  return sheet;
}

TWorksheet& TTimetableWorkbook::AddListSheet(const char* title, int width2, int width3, int width4) {
  TWorksheet& sheet = AddSheet(title);
  // Column 1 keeps its default width.
  sheet.Table.getColumn(2).Width = width2;
  sheet.Table.getColumn(3).Width = width3;
  sheet.Table.getColumn(4).Width = width4;
  // The title is merged across DayLen() columns.
  FillText(sheet, 1, 1, 1, School().DayLen(), title, *fTitle);
  return sheet;
}

void TTimetableWorkbook::SetCell(TCell& cell, const std::string& text, const TStyle& style, const std::string& href) {
  // Callers pass plain text; escaping happens only here, so text escaped by the caller as well
  // would show its entities literally.
  cell.setText(XmlEscape(text));
  cell.StyleID = style.Id;
  cell.HRef = href;
}

void TTimetableWorkbook::SetCellInt(TCell& cell, int number, const TStyle& style) {
  // Numbers go in as String cells through SetCell, not through TCell::setNumber.
  SetCell(cell, std::to_string(number), style);
}

void TTimetableWorkbook::FillText(TWorksheet& sheet, int row1, int col1, int row2, int col2, const std::string& text,
                                  const TStyle& style, const std::string& href) {
  TRange range(sheet);
  // Escaped once here, like SetCell.
  range.Fill(row1, col1, row2, col2, XmlEscape(text), style, href);
}

std::vector<TInterval*> TTimetableWorkbook::ShownIntervals(TTiming& timing, const char* refusal) const {
  std::vector<TInterval*> shown;
  const int count = timing.IntervalCount();
  for (int i = 0; i < count; ++i) {
    TInterval* interval = timing.GetInterval(i);
    // The kind is checked before the hide test, so an unknown kind raises even when breaks are
    // hidden.
    if (!interval->IsPeriod() && !interval->IsBreak()) RaiseInternal(refusal);
    // Example: period, break, period with HideBreaks set gives the two periods only.
    if (interval->IsBreak() && fOptions.HideBreaks) continue;
    shown.push_back(interval);
  }
  return shown;
}

// Example: intervals P, B, P, P with breaks shown give period 3 column 4 (P1 1, B 2, P2 3, P3 4);
// with HideBreaks it gets column 3.
int TTimetableWorkbook::CalcCol(int period, TTiming* timing) const {
  if (timing == nullptr) timing = School().GetTiming(0);
  int col = 0;
  int periodNo = 0;
  const int count = timing->IntervalCount();
  for (int i = 0; i < count; ++i) {
    const TInterval* interval = timing->GetInterval(i);
    // The column grows before the period test, so a period's own column is counted.
    if (!(interval->IsBreak() && fOptions.HideBreaks)) ++col;
    if (interval->IsPeriod() && ++periodNo == period) return col;
  }
  // Reached only when period is below 1 or above the schedule's period count.
  RaiseInternal("P_error: p1 out of range in CalcCol.");
}

bool TTimetableWorkbook::DutyInWeek(const TBackupHour& duty, TTiming* timing) const {
  if (timing == nullptr) timing = School().GetTiming(0);
  // Day and period are both 1-based and inclusive at both ends; the upper period bound is the
  // given schedule's own period count.
  return duty.DayNo() >= 1 && duty.DayNo() <= School().DayCount() && duty.PeriodNo() >= 1 &&
         duty.PeriodNo() <= timing->PeriodCount();
}

std::string TTimetableWorkbook::IntervalHeading(const TInterval& interval) const {
  return interval.IsBreak() ? kBreakCellText : interval.Description();
}

// The separator depends only on the sheet direction.
std::string TTimetableWorkbook::TimeSeparator() const { return fOptions.LeftToRight ? "-" : "\u0640"; }

std::string TTimetableWorkbook::IntervalTime(TTiming& timing, int intervalIndex) const {
  return timing.IntervalTimeStr(intervalIndex, TimeSeparator());
}

std::string TTimetableWorkbook::DayName(int day) const { return WeekdayName(day, School().FirstDay()); }

void TTimetableWorkbook::AddIntervalHeadings(TWorksheet& sheet, TTiming& timing, int row, int col, bool withTimes) {
  // The column advances only for the intervals ShownIntervals keeps, so the headings line up with
  // body cells written from the same list.
  for (TInterval* interval : ShownIntervals(timing, "P_error: unaccepted interval type.")) {
    SetCell(sheet.getCell(row, col), IntervalHeading(*interval), *fPeriodNo);
    // IndexOfInterval gives the interval's place in the full schedule, hidden breaks included,
    // which is what IntervalTimeStr takes.
    if (withTimes) SetCell(sheet.getCell(row + 1, col), IntervalTime(timing, timing.IndexOfInterval(interval)), *fTime);
    ++col;
  }
}

void TTimetableWorkbook::WidenColumnsFrom(TWorksheet& sheet, int col, int width) {
  TColumn& column = sheet.Table.getColumn(col);
  column.Width = width;
  // Span is the number of further columns sharing the width. Example: 30 used columns and col 2
  // give span 28, covering columns 2 to 30; a narrower sheet gives 0. Call it after all cells are
  // written, since the count is read from them.
  column.Span = std::max(0, sheet.Table.ExpandedColumnCount() - col);
}

}  // namespace vantorel
