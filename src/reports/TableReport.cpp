/*
 * Writes a TTableReport as an XML spreadsheet workbook. The styles are added first, then one
 * worksheet per table holding a merged title row, a heading row and the data rows, with columns
 * sized to their widest text. A std::runtime_error from saving is returned as false, with its
 * message in `error`.
 */
#include "reports/TableReport.h"

#include <algorithm>
#include <stdexcept>

#include "base/TextUtil.h"
#include "reports/XmlSpreadSheet.h"
#include "reports/XmlText.h"

namespace vantorel {
namespace {

// Points per character of the workbook's font, and the narrowest and widest columns.
constexpr int kPointsPerCharacter = 9;
// Width in points is (widest text in characters + 2) × 9, clamped to 40..400: 10 characters give
// 108, while 1 character gives 27 and is raised to 40.
constexpr int kNarrowestColumn = 40;
constexpr int kWidestColumn = 400;

void AddStyles(TWorkBook& book) {
  // The style IDs given here must match the StyleID strings the cells use below.
  book.AddStyle("Default", "Normal").Interior.clear();
  TStyle& title = book.AddStyle("sTitle", "TitleStyle");
  title.Alignment.Horizontal = enumHorizontal::hRight;
  title.Interior.clear();
  TStyle& heading = book.AddStyle("sHeading", "HeadingStyle");
  heading.AddBorders(enumBorderLineStyle::continuous, 1);
  TStyle& cell = book.AddStyle("sCell", "CellStyle");
  cell.AddBorders(enumBorderLineStyle::continuous, 1);
  cell.Interior.clear();
}

void AddSheet(TWorkBook& book, const std::string& title, const TReportTable& table) {
  TWorksheet& sheet = book.AddWorksheet(table.caption);
  TCell& top = sheet.getCell(1, 1);
  top.setText(XmlEscape(title + " — " + table.caption));
  top.StyleID = "sTitle";
  // The title spans every heading column; with no headings the merge stays 0.
  top.MergeAcross = std::max(0, static_cast<int>(table.headings.size()) - 1);
  std::vector<int> widest(table.headings.size(), 0);
  auto put = [&](int row, const std::vector<std::string>& texts, const char* style) {
    for (size_t c = 0; c < table.headings.size(); ++c) {
      // A row shorter than the headings is padded with empty cells, and entries beyond the
      // headings are dropped.
      const std::string text = c < texts.size() ? texts[c] : std::string();
      TCell& cell = sheet.getCell(row, static_cast<int>(c) + 1);
      cell.setText(XmlEscape(text));
      cell.StyleID = style;
      widest[c] = std::max(widest[c], CharCount(text));
    }
  };
  // Row 1 holds the title, row 2 the headings, and data rows start at row 3.
  put(2, table.headings, "sHeading");
  for (size_t r = 0; r < table.rows.size(); ++r) put(static_cast<int>(r) + 3, table.rows[r], "sCell");
  for (size_t c = 0; c < widest.size(); ++c)
    sheet.Table.getColumn(static_cast<int>(c) + 1).Width =
        std::clamp((widest[c] + 2) * kPointsPerCharacter, kNarrowestColumn, kWidestColumn);
}

}  // namespace

bool SaveTableReportWorkbook(const TTableReport& report, const std::filesystem::path& xmlFile, std::string& error) {
  TWorkBook book;
  AddStyles(book);
  for (const TReportTable& table : report.tables) AddSheet(book, report.title, table);
  // Only std::runtime_error is caught; any other exception passes to the caller.
  try {
    book.save(xmlFile);
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    return false;
  }
  return true;
}

}  // namespace vantorel
