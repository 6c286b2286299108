#pragma once
// A report made of titled tables of text, such as the term report of the daily cover: drawn on paper
// by TTableReportPrintout and written as a workbook here, one sheet per table.
#include <filesystem>
#include <string>
#include <vector>

namespace vantorel {

struct TReportTable {
  std::string caption;  // the sheet's name and the heading above the table on paper
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;  // as many texts as headings each
};

struct TTableReport {
  std::string title;  // the first line of every page and sheet
  std::vector<TReportTable> tables;
};

// Writes the report as an XML spreadsheet, right to left: each table on a sheet of its own, under
// the title and its headings, columns as wide as their longest text. Answers false with the reason
// in `error` when the file cannot be written.
bool SaveTableReportWorkbook(const TTableReport& report, const std::filesystem::path& xmlFile, std::string& error);

}  // namespace vantorel
