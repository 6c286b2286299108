#pragma once
// Every room's week, one room a page: in each cell the sections, the subject and the teachers of the
// lesson held there, and the busy mark where the room cannot be used.
#include <string>

#include "reports/print/Printout.h"

namespace vantorel {

class TRoomWeek;

class TRoomTimetablePrintout final : public TPrintout {
 public:
  std::string Layout(const TPaperSize& paper, const TTextMeasure& measure) override;
  int PageCount() const override { return fPageCount; }
  void DrawPage(TPrintCanvas& canvas, int page) const override;

  int RowHeight() const { return fRowHeight; }
  // Height of a day row: three lines at least, more when the page has room, up to five.
  int DayHeight() const { return fDayHeight; }

 private:
  void DrawWeek(TPrintCanvas& canvas, const TRoomWeek& week, int top) const;

  TPaperSize fPaper;
  int fRowHeight = 0;
  int fDayHeight = 0;
  int fPageCount = 0;
};

}  // namespace vantorel
