#include "reports/print/TableReportPrintout.h"

#include <algorithm>
#include <numeric>

namespace vantorel {
namespace {

// The page's first lines: the title and the date with the page number; then a gap.
constexpr int kHeaderLines = 3;

}  // namespace

std::string TTableReportPrintout::Layout(const TPaperSize& paper, const TTextMeasure& measure) {
  fPaper = paper;
  fPages.clear();
  fColumns.clear();
  fRowH = measure.TextHeight("M") + 8;
  const int room = paper.width - 20;
  const int linesPerPage = (paper.height - 20) / fRowH - kHeaderLines;
  // A caption, the headings and one row must fit on a page.
  if (linesPerPage < 3) return "الصفحة أقصر من أن يتسع فيها جدول من التقرير. اختر ورقاً أكبر.";
  const int pad = measure.TextWidth("MM");
  for (const TReportTable& table : fReport.tables) {
    std::vector<int> widths;
    for (const std::string& heading : table.headings) widths.push_back(measure.TextWidth(heading) + pad);
    for (const auto& row : table.rows)
      for (size_t c = 0; c < widths.size() && c < row.size(); ++c)
        widths[c] = std::max(widths[c], measure.TextWidth(row[c]) + pad);
    // Wider than the paper: every column gives way in proportion (the cells shrink or cut their
    // texts); narrower: the spare width is shared out.
    const int total = std::max(1, std::accumulate(widths.begin(), widths.end(), 0));
    for (int& width : widths) width = width * room / total;
    fColumns.push_back(std::move(widths));
  }

  std::vector<TLine> page;
  auto newPage = [&] {
    if (!page.empty()) fPages.push_back(std::move(page));
    page.clear();
  };
  for (size_t t = 0; t < fReport.tables.size(); ++t) {
    // A caption never stands alone at the foot of a page.
    if (static_cast<int>(page.size()) + 3 > linesPerPage) newPage();
    page.push_back({TLine::Kind::Caption, t, 0});
    page.push_back({TLine::Kind::Headings, t, 0});
    for (size_t r = 0; r < fReport.tables[t].rows.size(); ++r) {
      if (static_cast<int>(page.size()) == linesPerPage) {
        newPage();
        page.push_back({TLine::Kind::Headings, t, 0});
      }
      page.push_back({TLine::Kind::Row, t, r});
    }
  }
  newPage();
  return {};
}

void TTableReportPrintout::DrawPage(TPrintCanvas& canvas, int page) const {
  const int right = fPaper.width - 10;
  auto line = [&](int n) { return TPrintRect{10, 10 + n * fRowH, right, 10 + (n + 1) * fRowH}; };
  canvas.DrawText(line(0), fReport.title, TTextAlign::Center);
  canvas.DrawText(line(1),
                  "طبع بتاريخ " + DateText() + "    الصفحة " + std::to_string(page) + " من " +
                      std::to_string(PageCount()),
                  TTextAlign::Center);
  int n = kHeaderLines;
  for (const TLine& at : fPages[static_cast<size_t>(page - 1)]) {
    const TReportTable& table = fReport.tables[at.table];
    const TPrintRect rect = line(n++);
    if (at.kind == TLine::Kind::Caption) {
      canvas.DrawText(rect, table.caption, TTextAlign::Right);
      continue;
    }
    const std::vector<std::string>& texts = at.kind == TLine::Kind::Headings ? table.headings : table.rows[at.row];
    int x = right;
    const std::vector<int>& widths = fColumns[at.table];
    for (size_t c = 0; c < widths.size(); ++c) {
      DrawCellText(canvas, {x - widths[c], rect.y1, x, rect.y2}, c < texts.size() ? texts[c] : std::string());
      x -= widths[c];
    }
  }
}

}  // namespace vantorel
