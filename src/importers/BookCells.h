#pragma once
// Reading one sheet of the school workbook cell by cell: the heading row maps column names to
// positions, and every value refused goes to the problem list with its sheet, row and column, so
// that reading goes on and the person sees every faulty cell at once.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "importers/ImportProblem.h"
#include "importers/ProblemList.h"
#include "importers/SchoolBookLayout.h"

namespace vantorel {

class TRowReader {
 public:
  // `missing`: the required columns found missing so far, each told once for the sheet.
  TRowReader(const TSheetTable& table, const std::map<std::string, size_t>& columns, int row, TProblemList& problems,
             std::set<std::string>& missing)
      : fTable(table), fColumns(columns), fRow(row), fProblems(problems), fMissing(missing) {}

  int Number() const { return fRow; }
  // The sheet has the column (its cell may still be empty).
  bool Has(const char* column) const { return fColumns.count(column) != 0; }
  // The trimmed text; empty when the column is missing or the cell empty.
  std::string Text(const char* column) const;
  // A text that must be there. A refused cell reads as empty (or nullopt) and leaves the row
  // incomplete when the record cannot be without it.
  std::string Required(const char* column) const;
  // A whole number in [low, high] that must be there (0 when refused), or may be left empty.
  int Int(const char* column, int low, int high) const;
  std::optional<int> OptionalInt(const char* column, int low, int high) const;
  std::optional<std::vector<int>> OptionalIntList(const char* column, int low, int high) const;
  std::optional<bool> OptionalFlag(const char* column) const;
  // "hh:mm", or a spreadsheet's time of day (a fraction of a day), as minutes after midnight.
  std::optional<int> Clock(const char* column) const;
  // Names separated by "،", "," or ";".
  std::vector<std::string> NameList(const char* column) const;

  void Refuse(const char* column, const std::string& english, const std::string& arabic) const;
  // A cell the record cannot be without was refused: the record is left out of the book.
  bool Incomplete() const { return fIncomplete; }

 private:
  const TSheetTable& fTable;
  const std::map<std::string, size_t>& fColumns;
  int fRow;
  TProblemList& fProblems;
  std::set<std::string>& fMissing;
  mutable bool fIncomplete = false;
};

class TSheetReader {
 public:
  // Refuses a heading the sheet does not have, or one given twice (its column is then not read).
  TSheetReader(const TSheetTable& table, const TSheetSpec& spec, TProblemList& problems);
  // Every row under the headings with something in it.
  void ForEachRow(const std::function<void(TRowReader&)>& read) const;

 private:
  const TSheetTable& fTable;
  std::map<std::string, size_t> fColumns;
  TProblemList& fProblems;
  mutable std::set<std::string> fMissing;
  std::set<size_t> fRefused;  // the columns of refused headings
};

// A whole number from a cell's text: ASCII, Arabic-Indic or Eastern Arabic-Indic digits, with an
// optional sign; nullopt for anything else.
std::optional<long> ParseWholeNumber(const std::string& text);

}  // namespace vantorel
