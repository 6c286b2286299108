/*
 * Computes the rectangles of one owner's week on a page, with columns running from the right edge
 * leftwards. The first column from the right holds the day names, and period p takes the p-th
 * column after it. Every column, day names included, is (width − 20) / (DayLen + 1) wide. For
 * example, width 800 and 7 periods give 97.
 */
#include "reports/print/WeekGrid.h"

#include "base/Utils.h"
#include "school/School.h"

namespace vantorel {

TWeekGrid::TWeekGrid(const TPaperSize& paper, int rowHeight, int dayHeight, int top)
    : fPaper(paper),
      fRowHeight(rowHeight),
      fDayHeight(dayHeight),
      fTop(top),
      fColumn((paper.width - 20) / (School().DayLen() + 1)),
      fRight(paper.width - 10) {}

void TWeekGrid::DrawHeadings(TPrintCanvas& canvas, const std::string& title) const {
  const int y = fTop + fRowHeight;
  // The title row is as tall as the title's own text, not the grid's row height.
  canvas.DrawText({10, y, fPaper.width - 10, y + canvas.TextHeight(title)}, title, TTextAlign::Right);
  const int y1 = fTop + 2 * fRowHeight;
  for (int p = 1; p <= School().DayLen(); ++p)
    DrawCellText(canvas, {fRight - (p + 1) * fColumn, y1, fRight - p * fColumn, y1 + fRowHeight}, std::to_string(p));
}

void TWeekGrid::DrawDayName(TPrintCanvas& canvas, int day) const {
  // Day rows start below the top gap, the title row and the number row, each dayHeight apart.
  const int y1 = fTop + 3 * fRowHeight + (day - 1) * fDayHeight;
  DrawCellText(canvas, {fRight - fColumn, y1, fRight, y1 + fDayHeight}, WeekdayName(day, School().FirstDay()));
}

TPrintRect TWeekGrid::Cell(int day, int period) const {
  const int y1 = fTop + 3 * fRowHeight + (day - 1) * fDayHeight;
  // With fRight 790 and fColumn 97, period 1 spans x 596–693, just left of the day name's 693–790.
  return {fRight - (period + 1) * fColumn, y1, fRight - period * fColumn, y1 + fDayHeight};
}

}  // namespace vantorel
