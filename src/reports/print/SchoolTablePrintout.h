#pragma once
// The whole school on paper: a row per teacher and a column per period of the week. The week is cut
// into groups of whole days that fit across a page, and the teachers into row pages; every day
// group is printed with every row page.
#include <string>
#include <vector>

#include "reports/print/Printout.h"

namespace vantorel {

class tTeacher;

class TSchoolTablePrintout final : public TPrintout {
 public:
  std::string Layout(const TPaperSize& paper, const TTextMeasure& measure) override;
  int PageCount() const override { return static_cast<int>(fDayGroups.size()) * fRowPages; }
  void DrawPage(TPrintCanvas& canvas, int page) const override;

  struct TDayGroup {
    int firstDay = 1;
    int dayCount = 0;
  };
  const std::vector<TDayGroup>& DayGroups() const { return fDayGroups; }
  int RowsPerPage() const { return fRowsPerPage; }
  int RowPages() const { return fRowPages; }

 private:
  // Column widths and row positions of the last layout.
  struct TMeasures {
    int rowH = 0;
    int cell = 0;    // one period
    int day = 0;     // one day: the periods of the day
    int number = 0;  // the teacher's number
    int name = 0;    // the teacher's name
    int load = 0;    // the weekly load, and the blank column before it
    int y0 = 0;      // top of the day names
    int y1 = 0;      // top of the period numbers
    int y2 = 0;      // top of the first teacher row
  };

  // Width of the fixed columns on the right of a page: all of them on the first day group, the
  // number only on the others.
  int FixedWidth(bool firstGroup) const;
  void CutWeekIntoDayGroups();
  void DrawHeadings(TPrintCanvas& canvas, const TDayGroup& group, int daysRight) const;
  void DrawTeacherRow(TPrintCanvas& canvas, const tTeacher& teacher, const TDayGroup& group, bool firstGroup,
                      int top) const;
  // The period cells of one teacher and day, right to left, from `dayRight`.
  void DrawDayCells(TPrintCanvas& canvas, const tTeacher& teacher, int day, int dayRight, int top) const;

  TPaperSize fPaper;
  TMeasures fM;
  std::vector<TDayGroup> fDayGroups;
  int fRowsPerPage = 0;
  int fRowPages = 0;
};

}  // namespace vantorel
