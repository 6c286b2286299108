/*
 * Moves sheet tables between memory and disk and starts reading a school workbook from them. An
 * .xlsx target is written as the program's XML workbook to a temporary file beside it and then
 * converted; any other target becomes a folder of .csv files. Reading takes a folder as .csv files
 * and anything else as .xlsx bytes. It then turns the texts into a book and, when cells were
 * refused, adds the problems a build would meet.
 */
#include "importers/SchoolBookFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "importers/CsvTables.h"
#include "importers/SchoolBookLayout.h"
#include "importers/XlsxReader.h"
#include "platform/XlsxConverter.h"
#include "reports/XmlSpreadSheet.h"
#include "reports/XmlText.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

// A whole number without a leading zero goes in as a number, so the spreadsheet treats it as one.
bool LooksLikeNumber(const std::string& text) {
  // At most 9 digits keeps std::stoi within int. A leading zero, as in "07", keeps the text as
  // text, while "0" alone is a number.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TWorkBook WorkbookOf(const TSheetTables& tables) {
  TWorkBook book;
  TStyle& plain = book.AddStyle("Default", "Normal");
  plain.Interior.clear();
  plain.Alignment.Horizontal = enumHorizontal::hRight;
  TStyle& heading = book.AddStyle("sHeading", "HeadingStyle");
  heading.Alignment.Horizontal = enumHorizontal::hCenter;
  heading.AddBorders(enumBorderLineStyle::continuous, 1);
  for (const TSheetTable& table : tables) {
    TWorksheet& sheet = book.AddWorksheet(table.name);
    // The column count comes from the first row, the heading.
    const size_t columns = table.rows.empty() ? 0 : table.rows.front().size();
    for (size_t c = 1; c <= columns; ++c) sheet.Table.getColumn(static_cast<int>(c)).Width = 130;
    for (size_t r = 0; r < table.rows.size(); ++r) {
      for (size_t c = 0; c < table.rows[r].size(); ++c) {
        const std::string& text = table.rows[r][c];
        TCell& cell = sheet.getCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
        if (r == 0) cell.StyleID = heading.Id;
        if (LooksLikeNumber(text)) {
          cell.setNumber(std::stoi(text));
        } else {
          cell.setText(XmlEscape(text));
        }
      }
    }
  }
  return book;
}

bool WriteXlsx(const TSheetTables& tables, const fs::path& target, std::string& error) {
  // An empty path ends the write without touching the target.
  const fs::path xml = CreateTemporaryBeside(target, &error);
  if (xml.empty()) return false;
  try {
    WorkbookOf(tables).save(xml);
  } catch (const std::exception& e) {
    error = e.what();
    fs::remove(xml);
    return false;
  }
  // The temporary XML is removed whether or not the conversion worked; the error_code form keeps a
  // failed removal from throwing.
  const bool converted = ConvertToXlsx(xml, target, &error);
  std::error_code ec;
  fs::remove(xml, ec);
  return converted;
}

// The workbook file itself: far beyond what a school's lists take.
constexpr std::uintmax_t kLargestWorkbook = 64u << 20;

}  // namespace

bool IsXlsxPath(const fs::path& path) {
  std::string extension = path.extension().string();
  // Lower-cased first, so .XLSX and .Xlsx count too.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".xlsx";
}

bool WriteSheetTables(const TSheetTables& tables, const fs::path& target, std::string& error) {
  return IsXlsxPath(target) ? WriteXlsx(tables, target, error) : WriteCsvFolder(tables, target, error);
}

bool ReadSheetTablesFile(const fs::path& source, TSheetTables& tables, TImportProblem& problem) {
  std::error_code ec;
  // A folder is read as .csv files. If the check itself fails, ec takes the error and the path is
  // read as a file.
  if (fs::is_directory(source, ec)) return ReadCsvFolder(source, tables, problem);
  const TFileBytes read = ReadWholeFile(source, kLargestWorkbook);
  if (!read.ok()) {
    problem = {fmt::format("\"{}\" cannot be read: {}", source.string(), read.error),
               fmt::format("لا يمكن قراءة الملف «{}»", source.string())};
    return false;
  }
  return ReadXlsxTables(read.bytes, tables, problem);
}

bool ReadSchoolBookTables(const TSheetTables& tables, TBookTarget target, TSchoolBook& book, TImportProblem& problem) {
  TProblemList problems;
  book = ReadSchoolBook(tables, problems);
  if (problems.empty()) return true;
  // The book stays filled; the returned problem adds the build's problems after the cells' ones.
  problem = CheckSchoolBook(book, target, problems);
  return false;
}

bool ReadSchoolBookFile(const fs::path& source, TBookTarget target, TSchoolBook& book, TImportProblem& problem) {
  TSheetTables tables;
  return ReadSheetTablesFile(source, tables, problem) && ReadSchoolBookTables(tables, target, book, problem);
}

}  // namespace vantorel
