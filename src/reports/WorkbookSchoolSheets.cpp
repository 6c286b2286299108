// The two sheets of the whole school: every teacher, and every section, a row across the week.
#include "base/Utils.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Interval.h"
#include "model/LessonSectionCodes.h"
#include "model/Section.h"
#include "model/StateText.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "reports/TimetableWorkbook.h"
#include "reports/print/RoomWeek.h"
#include "school/School.h"

namespace vantorel {

namespace {

// Rows 1 to 4 hold the title, an empty row, the day names and the period headings; the body starts
// below them.
constexpr int kFirstBodyRow = 5;

}  // namespace

std::vector<TInterval*> TTimetableWorkbook::SchoolDayIntervals() const {
  // Always the school's first schedule, whatever the grades use.
  TTiming& timing = *School().GetTiming(0);
  std::vector<TInterval*> intervals = ShownIntervals(timing, "P_error: unaccepted interval type.");
  // A block is as wide as the school's day; a schedule with more periods would run into the next day.
  const size_t width = static_cast<size_t>(SchoolDayWidth());
  // Example: DayLen 6 with 2 breaks shown gives width 8; a schedule of 7 periods and 2 breaks
  // loses its last interval. A shorter list is not padded, so the block's last columns stay empty.
  if (intervals.size() > width) intervals.resize(width);
  return intervals;
}

int TTimetableWorkbook::SchoolDayWidth() const {
  // Breaks add width only when they are shown.
  return School().DayLen() + (fOptions.HideBreaks ? 0 : School().GetTiming(0)->BreakCount());
}

void TTimetableWorkbook::AddSchoolDayHeadings(TWorksheet& sheet, int firstCol) {
  const std::vector<TInterval*> intervals = SchoolDayIntervals();
  const int w = SchoolDayWidth();
  for (int d = 1; d <= School().DayCount(); ++d) {
    // Example: firstCol 5 and w 8 give day 1 columns 5 to 12 and day 2 columns 13 to 20.
    FillText(sheet, 3, firstCol + (d - 1) * w, 3, firstCol - 1 + d * w, DayName(d), *fDayRow);
    int col = firstCol + (d - 1) * w;
    int periodNo = 0;
    for (const TInterval* interval : intervals)
      SetCell(sheet.getCell(4, col++), interval->IsBreak() ? kBreakCellText : OrdinalText(++periodNo), *fPeriodNo);
  }
}

TTiming& TTimetableWorkbook::SectionTiming(const tSection& section) {
  TTiming* timing = section.Timing();
  return timing != nullptr ? *timing : *School().GetTiming(0);
}

void TTimetableWorkbook::AddSchoolByTeachersSheet() {
  // Columns 3 and 4 are hours and subjects here, hence widths in another order than the
  // distribution sheet's.
  TWorksheet& sheet = AddListSheet("جدول المدرسة حسب المعلمين", 87, 42, 129);

  const std::vector<TInterval*> intervals = SchoolDayIntervals();
  const int w = SchoolDayWidth();
  const char* headings[] = {"الرقم", "اسم المعلم", "النصاب", "الاختصاص"};
  // Row 3 stays empty over these headings; the day names start at column 5.
  for (int col = 1; col <= 4; ++col) SetCell(sheet.getCell(4, col), headings[col - 1], *fPeriodNo);
  AddSchoolDayHeadings(sheet, 5);

  for (const tTeacher* teacher : School().Teachers()) {
    const int n = teacher->ndx() + 1;
    const int row = n + kFirstBodyRow - 1;
    const TStyle& style = OddEven(n);
    SetCellInt(sheet.getCell(row, 1), n, style);
    SetCell(sheet.getCell(row, 2), teacher->name(), style);
    SetCellInt(sheet.getCell(row, 3), teacher->TotalHours(), style);
    SetCell(sheet.getCell(row, 4), teacher->MySubjectsStr(), style);
    for (int d = 1; d <= School().DayCount(); ++d) {
      int col = 5 + (d - 1) * w;
      int periodNo = 0;
      for (const TInterval* interval : intervals) {
        // The break text is the default and is replaced only for periods.
        std::string text = kBreakCellText;
        if (interval->IsPeriod()) {
          ++periodNo;
          const tHour* hour = teacher->GetSessionTbl(d, periodNo);
          if (hour != nullptr)
            text = LessonSectionCodes(*hour);
          else
            text = StateText(teacher->GetState(d, periodNo));
        }
        SetCell(sheet.getCell(row, col++), text, style);
      }
    }
  }

  // Duties are written after the lessons, so a duty replaces whatever the cell held.
  for (const TBackupHour* duty : School().Backups()) {
    const tTeacher* teacher = duty->Teacher();
    // Checked against the first schedule, the one the blocks follow.
    if (teacher == nullptr || !DutyInWeek(*duty, nullptr)) continue;
    const int n = teacher->ndx() + 1;
    // Example: w 8, day 2 and CalcCol 3 give 4 + 8 + 3 = 15, the same cell the body loop gives
    // that period (5 + 8 + 2).
    SetCell(sheet.getCell(n + kFirstBodyRow - 1, 4 + (duty->DayNo() - 1) * w + CalcCol(duty->PeriodNo(), nullptr)),
            kDutyCellText, OddEven(n));
  }
}

void TTimetableWorkbook::AddSchoolBySectionsSheet() {
  TWorksheet& sheet = AddSheet("جدول المدرسة حسب الشُعب");
  FillText(sheet, 1, 1, 1, School().DayLen(), "جدول المدرسة حسب الشعب", *fTitle);

  const std::vector<TInterval*> intervals = SchoolDayIntervals();
  const int w = SchoolDayWidth();
  SetCell(sheet.getCell(4, 1), "الرقم", *fPeriodNo);
  SetCell(sheet.getCell(4, 2), "الشعبة", *fPeriodNo);
  // Day blocks start at column 3, after the number and the section code.
  AddSchoolDayHeadings(sheet, 3);

  // Each section takes h rows, so section n starts at row 5 + (n - 1) * h.
  const int h = SectionRows();
  for (const tSection* section : School().Sections()) {
    const int n = section->ndx() + 1;
    const int row = kFirstBodyRow + (n - 1) * h;
    FillText(sheet, row, 1, row + h - 1, 1, std::to_string(n), OddEven(n));
    FillText(sheet, row, 2, row + h - 1, 2, section->code(), OddEven(n));
    for (int d = 1; d <= School().DayCount(); ++d)
      AddSectionDayCells(sheet, *section, intervals, d, row, 3 + (d - 1) * w, OddEven(n - 1 + d));
  }
}

void TTimetableWorkbook::AddSectionDayCells(TWorksheet& sheet, const tSection& section,
                                            const std::vector<TInterval*>& intervals, int day, int row, int col,
                                            const TStyle& style) {
  // Breaks and free periods are merged over all the section's rows; a lesson fills one cell per
  // row instead.
  const int lastRow = row + SectionRows() - 1;
  int periodNo = 0;
  for (const TInterval* interval : intervals) {
    if (interval->IsBreak()) {
      FillText(sheet, row, col, lastRow, col, kBreakCellText, style);
    } else {
      ++periodNo;
      const tHour* hour = section.GetSessionTbl(day, periodNo);
      if (hour == nullptr) {
        FillText(sheet, row, col, lastRow, col, StateText(section.GetState(day, periodNo)), style);
      } else {
        SetCell(sheet.getCell(row, col), hour->SubjectName(), style);
        if (fOptions.ShowTeacher) SetCell(sheet.getCell(row + 1, col), hour->TeacherName(), style);
        // The room goes on the last row: row + 1 without a teacher row, row + 2 with one.
        if (fShowRooms) SetCell(sheet.getCell(lastRow, col), LessonRoomText(*hour), style);
      }
    }
    // The column moves on for every interval given, so the list must be the one the headings were
    // written from.
    ++col;
  }
}

}  // namespace vantorel
