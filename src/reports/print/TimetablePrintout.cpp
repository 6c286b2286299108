#include "reports/print/TimetablePrintout.h"

#include <algorithm>

#include "base/Utils.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "reports/print/RoomWeek.h"
#include "school/School.h"

namespace vantorel {

TTimetablePrintout::TTimetablePrintout(Owners owners, bool withSubject, bool withRooms)
    : fOwners(owners), fWithSubject(withSubject), fWithRooms(withRooms) {}

std::string TTimetablePrintout::Layout(const TPaperSize& paper, const TTextMeasure& measure) {
  fPaper = paper;
  fShowRooms = fWithRooms && School().HasRooms();
  fBlocks.clear();
  if (fOwners == Owners::Teachers) {
    for (const tTeacher* teacher : School().Teachers()) fBlocks.push_back({teacher, "الاسم : " + teacher->name()});
  } else {
    for (const tSection* section : School().Sections()) fBlocks.push_back({section, "الشعبة : " + section->code()});
  }

  fRowHeight = measure.TextHeight("H") + 4;
  const int linesPerPage = (paper.height - 20) / fRowHeight;
  fBlocksPerPage = (linesPerPage - 3) / (School().DayCount() * LinesPerDay() + 4);
  fPageCount = 0;
  if (fBlocksPerPage <= 0) return "الصفحة أصغر من أن يتسع فيها جدول واحد. اختر ورقاً أكبر.";
  if ((paper.width - 20) / (School().DayLen() + 1) <= 4)
    return "الصفحة أضيق من أن تتسع فيها حصص اليوم. اختر ورقاً أعرض.";
  fPageCount = CeilDiv(static_cast<int>(fBlocks.size()), fBlocksPerPage);
  return {};
}

void TTimetablePrintout::DrawPage(TPrintCanvas& canvas, int page) const {
  DrawPageHeader(canvas, fPaper, fRowHeight, page);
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
  const int rowH = fRowHeight;
  canvas.DrawText({10, top + rowH, fPaper.width - 10, top + rowH + canvas.TextHeight(title)}, title, TTextAlign::Right);

  const int periods = School().DayLen();
  const int w = (fPaper.width - 20) / (periods + 1);
  const int r = fPaper.width - 10;
  auto periodColumn = [&](int p, int y1, int y2) { return TPrintRect{r - (p + 1) * w, y1, r - p * w, y2}; };

  for (int p = 1; p <= periods; ++p)
    DrawCellText(canvas, periodColumn(p, top + 2 * rowH, top + 3 * rowH), std::to_string(p));
  const int dayH = rowH * LinesPerDay();
  for (int d = 1; d <= School().DayCount(); ++d) {
    const int y1 = top + 3 * rowH + (d - 1) * dayH;
    const int y2 = y1 + dayH;
    DrawCellText(canvas, {r - w, y1, r, y2}, WeekdayName(d, School().FirstDay()));
    for (int p = 1; p <= periods; ++p) {
      if (timetable.GetState(d, p) == tStateValue::TeacherBusy)
        canvas.DrawZigzag(periodColumn(p, y1, y2));
      else
        DrawLessonCell(canvas, periodColumn(p, y1, y2), timetable, d, p);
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
  DrawCellLines(canvas, rect, {CellText(timetable, day, period), hour != nullptr ? LessonRoomText(*hour) : ""});
}

std::string TTimetablePrintout::CellText(const tTimeTable& timetable, int day, int period) const {
  const tHour* hour = timetable.GetSessionTbl(day, period);
  if (hour == nullptr) return {};
  const bool sections = fOwners == Owners::Sections;
  if (fWithSubject && !sections) return PrintedLessonText(*hour, false) + " " + hour->SubjectName();
  return PrintedLessonText(*hour, sections);
}

std::string PrintedLessonText(const tHour& hour, bool sectionTimetable) {
  if (sectionTimetable) return hour.SubjectName();
  return hour.Section() != nullptr ? hour.Section()->code() : std::string();
}

}  // namespace vantorel
