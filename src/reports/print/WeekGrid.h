#pragma once
// Where one owner's week lies on a printed page, as every printed timetable lays it out: the title
// at the right one row below the top, the period numbers in the row after it, then a row per day,
// the day's name at the right and the periods from right to left.
#include <string>

#include "reports/print/PrintDevice.h"

namespace vantorel {

class TWeekGrid {
 public:
  // dayHeight: the height of a day's row; the title and number rows are rowHeight high.
  TWeekGrid(const TPaperSize& paper, int rowHeight, int dayHeight, int top);

  // The title and the period numbers.
  void DrawHeadings(TPrintCanvas& canvas, const std::string& title) const;
  void DrawDayName(TPrintCanvas& canvas, int day) const;
  TPrintRect Cell(int day, int period) const;

 private:
  TPaperSize fPaper;
  int fRowHeight;
  int fDayHeight;
  int fTop;
  int fColumn;  // the width of a period's column and of the day names' column
  int fRight;
};

}  // namespace vantorel
