#pragma once
// A report of titled tables on paper: each table under its caption, its headings repeated at the
// top of every page it runs onto, columns as wide as their texts and shared out across the page.
#include <string>
#include <vector>

#include "reports/TableReport.h"
#include "reports/print/Printout.h"

namespace vantorel {

class TTableReportPrintout final : public TPrintout {
 public:
  // The report must outlive the printout.
  explicit TTableReportPrintout(const TTableReport& report) : fReport(report) {}

  std::string Layout(const TPaperSize& paper, const TTextMeasure& measure) override;
  int PageCount() const override { return static_cast<int>(fPages.size()); }
  void DrawPage(TPrintCanvas& canvas, int page) const override;

 private:
  // One line of a page: a table's caption, its headings, or one of its rows.
  struct TLine {
    enum class Kind { Caption, Headings, Row } kind;
    size_t table;
    size_t row;
  };

  const TTableReport& fReport;
  TPaperSize fPaper;
  int fRowH = 0;
  std::vector<std::vector<int>> fColumns;  // widths of each table's columns, right to left
  std::vector<std::vector<TLine>> fPages;
};

}  // namespace vantorel
