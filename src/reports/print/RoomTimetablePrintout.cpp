#include "reports/print/RoomTimetablePrintout.h"

#include <algorithm>

#include "model/Hour.h"
#include "model/Room.h"
#include "reports/print/RoomWeek.h"
#include "reports/print/WeekGrid.h"
#include "school/School.h"

namespace vantorel {

namespace {

// A cell names the sections, the subject and the teachers, a line each.
constexpr int kLinesPerCell = 3;
// A day row grows with the page up to this many lines, so that a room's week fills a good part of
// the sheet without cells of mostly air.
constexpr int kMostLinesPerDay = 5;

}  // namespace

std::string TRoomTimetablePrintout::Layout(const TPaperSize& paper, const TTextMeasure& measure) {
  fPaper = paper;
  fPageCount = 0;
  fRowHeight = measure.TextHeight("H") + 4;
  // The page header's two lines, the title and the period numbers stand above the days.
  const int daysTop = 6 * fRowHeight + 10;
  const int room = paper.height - 10 - daysTop;
  const int days = std::max(School().DayCount(), 1);
  fDayHeight = std::min(room / days, kMostLinesPerDay * fRowHeight);
  if (fDayHeight < kLinesPerCell * fRowHeight) return "الصفحة أصغر من أن يتسع فيها جدول قاعة واحدة. اختر ورقاً أكبر.";
  if ((paper.width - 20) / (School().DayLen() + 1) <= 4)
    return "الصفحة أضيق من أن تتسع فيها حصص اليوم. اختر ورقاً أعرض.";
  fPageCount = School().RoomsCount();
  return {};
}

void TRoomTimetablePrintout::DrawPage(TPrintCanvas& canvas, int page) const {
  DrawPageHeader(canvas, fPaper, fRowHeight, page);
  const TRoomWeek week(*School().Rooms()[page - 1]);
  DrawWeek(canvas, week, 3 * fRowHeight + 10);
}

void TRoomTimetablePrintout::DrawWeek(TPrintCanvas& canvas, const TRoomWeek& week, int top) const {
  const tRoom& room = week.Room();
  const TWeekGrid grid(fPaper, fRowHeight, fDayHeight, top);
  grid.DrawHeadings(canvas, RoomTitleText(room));
  for (int d = 1; d <= School().DayCount(); ++d) {
    grid.DrawDayName(canvas, d);
    for (int p = 1; p <= School().DayLen(); ++p) {
      const tHour* hour = week.At(d, p);
      if (hour != nullptr)
        DrawCellLines(canvas, grid.Cell(d, p), RoomCellLines(*hour));
      else if (room.Unavailable(d, p))
        canvas.DrawZigzag(grid.Cell(d, p));
      else
        DrawCellText(canvas, grid.Cell(d, p), {});
    }
  }
}

}  // namespace vantorel
