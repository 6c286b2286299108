#pragma once
// One printed report cut into pages for a given paper: the teachers' timetables, the sections'
// timetables or the whole-school table.
#include <string>

#include "reports/print/PrintDevice.h"

namespace vantorel {

// The header's "weekly timetable of the school ..." with the school's name, which may begin with
// the word school itself.
std::string TimetableOfSchoolText(const std::string& schoolName);

class TPrintout {
 public:
  virtual ~TPrintout() = default;

  // Measures and cuts the report into pages for this paper. Answers an empty text, or why the
  // paper cannot take the report (then PageCount() is 0).
  virtual std::string Layout(const TPaperSize& paper, const TTextMeasure& measure) = 0;
  // Pages of the last layout.
  virtual int PageCount() const = 0;
  // Draws page `page` (1..PageCount()) of the last layout.
  virtual void DrawPage(TPrintCanvas& canvas, int page) const = 0;

  // The print date of the page headers.
  void SetDateText(std::string date) { fDateText = std::move(date); }

 protected:
  // The two header lines every page begins with: the school's web address at y = 10 (when the
  // person gave one), and the school's name, the print date and the page number one row lower;
  // both centred.
  void DrawPageHeader(TPrintCanvas& canvas, const TPaperSize& paper, int rowHeight, int page) const;
  const std::string& DateText() const { return fDateText; }

 private:
  std::string fDateText;
};

}  // namespace vantorel
