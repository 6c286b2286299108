/*
 * Prints one timetable block per teacher or per section, in school order, as many blocks a page as
 * fit. Layout fixes the blocks, the row height, the blocks a page and the page count, or returns
 * the reason the paper is refused with a page count of 0. DrawPage stacks its page's blocks under
 * the page header. Each block is laid out by a TWeekGrid, and each cell is either a busy zigzag or
 * the lesson's text with an optional room line. Layout must run before DrawPage, because DrawPage
 * relies on the stored paper, row height and blocks.
 */
#include "reports/print/TimetablePrintout.h"

#include <algorithm>

#include "base/Utils.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "reports/print/RoomWeek.h"
#include "reports/print/WeekGrid.h"
#include "school/School.h"

namespace vantorel {

TTimetablePrintout::TTimetablePrintout(Owners owners, bool withSubject, bool withRooms)
    : fOwners(owners), fWithSubject(withSubject), fWithRooms(withRooms) {}

std::string TTimetablePrintout::Layout(const TPaperSize& paper, const TTextMeasure& measure) {
  fPaper = paper;
  // This must be set before LinesPerDay is called below, because the block height depends on it.
  fShowRooms = fWithRooms && School().HasRooms();
  fBlocks.clear();
  if (fOwners == Owners::Teachers) {
    for (const tTeacher* teacher : School().Teachers()) fBlocks.push_back({teacher, "الاسم : " + teacher->name()});
  } else {
    for (const tSection* section : School().Sections()) fBlocks.push_back({section, "الشعبة : " + section->code()});
  }

  fRowHeight = measure.TextHeight("H") + 4;
  const int linesPerPage = (paper.height - 20) / fRowHeight;
  // Each block takes one title row, one number row, a row per day and spare rows, for DayCount ×
  // LinesPerDay + 4 lines. The page header takes 3 lines. For example, a height of 1100 with a row
  // of 20 gives 54 lines; with 5 one-line days a block is 9 lines, so (54 − 3) / 9 = 5 blocks a
  // page.
  fBlocksPerPage = (linesPerPage - 3) / (School().DayCount() * LinesPerDay() + 4);
  fPageCount = 0;
  if (fBlocksPerPage <= 0) return "الصفحة أصغر من أن يتسع فيها جدول واحد. اختر ورقاً أكبر.";
  // This uses the same column width as TWeekGrid, so the day's periods plus the day name column
  // need more than 4 pixels each.
  if ((paper.width - 20) / (School().DayLen() + 1) <= 4)
    return "الصفحة أضيق من أن تتسع فيها حصص اليوم. اختر ورقاً أعرض.";
  fPageCount = CeilDiv(static_cast<int>(fBlocks.size()), fBlocksPerPage);
  return {};
}

void TTimetablePrintout::DrawPage(TPrintCanvas& canvas, int page) const {
  DrawPageHeader(canvas, fPaper, fRowHeight, page);
  // Pages are numbered from 1, and the last page may hold fewer blocks.
  const size_t first = static_cast<size_t>((page - 1) * fBlocksPerPage);
  const size_t last = std::min(fBlocks.size(), first + static_cast<size_t>(fBlocksPerPage));
  int top = 3 * fRowHeight + 10;
  for (size_t i = first; i < last; ++i) {
    PrintTimetableBlock(canvas, *fBlocks[i].timetable, fBlocks[i].title, top);
    top += fRowHeight * (School().DayCount() * LinesPerDay() + 4);
  }
}

void TTimetablePrintout::PrintTimetableBlock(TPrintCanvas& canvas, const tTimeTable& timetable,
                                             const std::string& title, int top) const {
  // The title and number rows keep a single row height, while a day row is one or two lines high.
  const TWeekGrid grid(fPaper, fRowHeight, fRowHeight * LinesPerDay(), top);
  grid.DrawHeadings(canvas, title);
  for (int d = 1; d <= School().DayCount(); ++d) {
    grid.DrawDayName(canvas, d);
    for (int p = 1; p <= School().DayLen(); ++p) {
      if (timetable.GetState(d, p) == tStateValue::TeacherBusy)
        canvas.DrawZigzag(grid.Cell(d, p));
      else
        DrawLessonCell(canvas, grid.Cell(d, p), timetable, d, p);
    }
  }
}

void TTimetablePrintout::DrawLessonCell(TPrintCanvas& canvas, const TPrintRect& rect, const tTimeTable& timetable,
                                        int day, int period) const {
  if (!fShowRooms) {
    DrawCellText(canvas, rect, CellText(timetable, day, period));
    return;
  }
  const tHour* hour = timetable.GetSessionTbl(day, period);
  // The second line stays empty for a free period, so booked and free cells keep the same two-line
  // layout.
  DrawCellLines(canvas, rect, {CellText(timetable, day, period), hour != nullptr ? LessonRoomText(*hour) : ""});
}

std::string TTimetablePrintout::CellText(const tTimeTable& timetable, int day, int period) const {
  const tHour* hour = timetable.GetSessionTbl(day, period);
  if (hour == nullptr) return {};
  const bool sections = fOwners == Owners::Sections;
  // The subject is added only on teachers' timetables; on a section's timetable withSubject
  // changes nothing, since its cells already show the subject.
  if (fWithSubject && !sections) return PrintedLessonText(*hour, false) + " " + hour->SubjectName();
  return PrintedLessonText(*hour, sections);
}

std::string PrintedLessonText(const tHour& hour, bool sectionTimetable) {
  if (sectionTimetable) return hour.SubjectName();
  return LessonSectionCodes(hour);
}

}  // namespace vantorel
