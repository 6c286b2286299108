// The sheets of every teacher's and every section's own timetable, one block below the other.
#include "base/Utils.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Grade.h"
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

// Blocks are stacked down one sheet, each starting at the row the previous one returned.
void TTimetableWorkbook::AddTeachersSheet() {
  TWorksheet& sheet = AddSheet("جداول المعلمين");
  int row = 1;
  for (const tTeacher* teacher : School().Teachers()) row = AddTeacherBlock(sheet, *teacher, row);
  WidenColumnsFrom(sheet, 2, 88);
}

int TTimetableWorkbook::AddTeacherBlock(TWorksheet& sheet, const tTeacher& teacher, int row) {
  // The teacher's own schedule, dereferenced without a check.
  TTiming& timing = *teacher.Timing();
  // A second row names the subject when the teacher teaches several; with several schedules
  // every lesson carries its own times instead of one times row under the headings.
  const int s = teacher.MySubjectCount() > 1 ? 1 : 0;
  const int m = fShowRooms ? 1 : 0;  // a row for the lessons' rooms
  const bool severalTimings = teacher.TimingCount() > 1;
  // c and r never both hold: with ShowTiming, a teacher on one schedule gets one times row under
  // the headings (r), and a teacher on several gets a times row inside each day (c).
  const int c = fOptions.ShowTiming && severalTimings ? 1 : 0;
  const int r = fOptions.ShowTiming && !severalTimings ? 1 : 0;
  // Rows per day. Example: two subjects, rooms shown, several schedules and ShowTiming give k = 4.
  const int k = 1 + s + m + c;

  FillText(sheet, row, 1, row, School().DayLen() + 1,
           teacher.name() + " " + PeriodCountText(teacher.TotalHours()) + " " + teacher.MySubjectsStr(), *fTitle);
  // The times go in row + 2 only for a single-schedule teacher.
  AddIntervalHeadings(sheet, timing, row + 1, 2, r == 1);
  const std::vector<TInterval*> intervals = ShownIntervals(timing, "P_error: not accepted interval type.");
  const int firstDayRow = row + 2 + r;
  auto dayRow = [&](int day) { return firstDayRow + (day - 1) * k; };

  for (int d = 1; d <= School().DayCount(); ++d) {
    const TStyle& style = OddEven(d);
    const int top = dayRow(d);
    const int bottom = top + k - 1;
    FillText(sheet, top, 1, bottom, 1, DayName(d), style);
    int col = 2;
    int periodNo = 0;
    for (const TInterval* interval : intervals) {
      if (interval->IsBreak()) {
        FillText(sheet, top, col, bottom, col, kBreakCellText, style);
      } else if (const tHour* hour = teacher.GetSessionTbl(d, ++periodNo); hour == nullptr) {
        FillText(sheet, top, col, bottom, col, StateText(teacher.GetState(d, periodNo)), style);
      } else {
        SetCell(sheet.getCell(top, col), LessonSectionCodes(*hour), style);
        if (s == 1) SetCell(sheet.getCell(top + 1, col), hour->SubjectName(), style);
        if (m == 1) SetCell(sheet.getCell(top + 1 + s, col), LessonRoomText(*hour), style);
        if (c == 1) {
          TTiming* lessonTiming = hour->Element() != nullptr ? hour->Element()->GetTiming() : nullptr;
          // A lesson whose element has no schedule of its own takes the teacher's.
          if (lessonTiming == nullptr) lessonTiming = &timing;
          // The interval's place in the teacher's schedule picks the time in the lesson's
          // schedule.
          SetCell(sheet.getCell(bottom, col), IntervalTime(*lessonTiming, timing.IndexOfInterval(interval)), style);
        }
      }
      ++col;
    }
  }

  // Written after the lessons, so a duty replaces the day's cells and is merged over all k rows.
  for (const TBackupHour* duty : School().Backups()) {
    const int day = duty->DayNo();
    if (duty->Teacher() != &teacher || !DutyInWeek(*duty, &timing)) continue;
    // One is added because column 1 holds the day names.
    const int col = CalcCol(duty->PeriodNo(), &timing) + 1;
    FillText(sheet, dayRow(day), col, dayRow(day) + k - 1, col, kDutyCellText, OddEven(day));
  }
  // Example: 5 days, k = 2, r = 1: title, headings, times, 10 day rows end at row + 12, and the
  // next block starts at row + 14, after one empty row.
  return row + School().DayCount() * k + r + 3;
}

void TTimetableWorkbook::AddSectionsSheet() {
  TWorksheet& sheet = AddSheet("جداول الشعب");
  const int h = SectionRows();
  // Adds a times row under the headings of every section when times are shown.
  const int t = fOptions.ShowTiming ? 1 : 0;
  int row = 1;
  for (const tSection* section : School().Sections()) {
    TTiming& timing = SectionTiming(*section);
    const std::string gradeName = section->Grade() != nullptr ? section->Grade()->name() : std::string();
    FillText(sheet, row, 1, row, School().DayLen() + 1, "الصف " + gradeName + " " + "الشعبة" + " " + section->code(),
             *fTitle);
    AddIntervalHeadings(sheet, timing, row + 1, 2, fOptions.ShowTiming);
    const std::vector<TInterval*> intervals = ShownIntervals(timing, "P_error: not accepted interval type.");
    for (int d = 1; d <= School().DayCount(); ++d) {
      // Day d starts after the title, the headings and the times row when shown.
      const int top = row + 2 + t + (d - 1) * h;
      FillText(sheet, top, 1, top + h - 1, 1, DayName(d), OddEven(d));
      AddSectionDayCells(sheet, *section, intervals, d, top, 2, OddEven(d));
    }
    // Skips the section's rows plus one empty row, as the teachers' sheet does.
    row += h * School().DayCount() + t + 3;
  }
  WidenColumnsFrom(sheet, 2, 106);
}

}  // namespace vantorel
