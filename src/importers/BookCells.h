#pragma once
// Reading one sheet of the school workbook cell by cell: the heading row maps column names to
// positions, and every value read names its sheet, row and column when it is refused.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "importers/ImportProblem.h"
#include "importers/SchoolBookLayout.h"

namespace vantorel {

class TRowReader {
 public:
  TRowReader(const TSheetTable& table, const std::map<std::string, size_t>& columns, int row)
      : fTable(table), fColumns(columns), fRow(row) {}

  int Number() const { return fRow; }
  // The trimmed text; empty when the column is missing or the cell empty.
  std::string Text(const char* column) const;
  // A text that must be there.
  std::string Required(const char* column) const;
  // A whole number in [low, high] that must be there, or may be left empty.
  int Int(const char* column, int low, int high) const;
  std::optional<int> OptionalInt(const char* column, int low, int high) const;
  std::optional<std::vector<int>> OptionalIntList(const char* column, int low, int high) const;
  std::optional<bool> OptionalFlag(const char* column) const;
  // "hh:mm", or a spreadsheet's time of day (a fraction of a day), as minutes after midnight.
  std::optional<int> Clock(const char* column) const;
  // Names separated by "،", "," or ";".
  std::vector<std::string> NameList(const char* column) const;

  [[noreturn]] void FailIn(const char* column, const std::string& english, const std::string& arabic) const;

 private:
  const TSheetTable& fTable;
  const std::map<std::string, size_t>& fColumns;
  int fRow;
};

class TSheetReader {
 public:
  // Refuses a heading the sheet does not have, or one given twice.
  TSheetReader(const TSheetTable& table, const TSheetSpec& spec);
  // Every row under the headings with something in it.
  void ForEachRow(const std::function<void(TRowReader&)>& read) const;

 private:
  const TSheetTable& fTable;
  std::map<std::string, size_t> fColumns;
};

// A whole number from a cell's text: ASCII, Arabic-Indic or Eastern Arabic-Indic digits, with an
// optional sign; nullopt for anything else.
std::optional<long> ParseWholeNumber(const std::string& text);

}  // namespace vantorel
