#include "reports/print/RoomTimetablePrintout.h"

#include <algorithm>

#include "base/Utils.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "reports/print/RoomWeek.h"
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
  const int rowH = fRowHeight;
  const tRoom& room = week.Room();
  const std::string title = RoomTitleText(room);
  canvas.DrawText({10, top + rowH, fPaper.width - 10, top + rowH + canvas.TextHeight(title)}, title, TTextAlign::Right);

  const int periods = School().DayLen();
  const int w = (fPaper.width - 20) / (periods + 1);
  const int r = fPaper.width - 10;
  auto periodColumn = [&](int p, int y1, int y2) { return TPrintRect{r - (p + 1) * w, y1, r - p * w, y2}; };

  for (int p = 1; p <= periods; ++p)
    DrawCellText(canvas, periodColumn(p, top + 2 * rowH, top + 3 * rowH), std::to_string(p));
  for (int d = 1; d <= School().DayCount(); ++d) {
    const int y1 = top + 3 * rowH + (d - 1) * fDayHeight;
    const int y2 = y1 + fDayHeight;
    DrawCellText(canvas, {r - w, y1, r, y2}, WeekdayName(d, School().FirstDay()));
    for (int p = 1; p <= periods; ++p) {
      const TPrintRect cell = periodColumn(p, y1, y2);
      const tHour* hour = week.At(d, p);
      if (hour != nullptr)
        DrawCellLines(canvas, cell, RoomCellLines(*hour));
      else if (room.Unavailable(d, p))
        canvas.DrawZigzag(cell);
      else
        DrawCellText(canvas, cell, {});
    }
  }
}

}  // namespace vantorel
