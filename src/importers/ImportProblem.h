#pragma once
// What stops an import: where in the source (sheet, row, column, or the FET element) and what to
// fix, in English for the command line and in Arabic for the window.
#include <stdexcept>
#include <string>

namespace vantorel {

struct TImportProblem {
  std::string english;
  std::string arabic;

  bool empty() const { return english.empty(); }
};

// A place in a workbook: rows are counted from 1 as the spreadsheet shows them; an empty column
// names the whole row, a row of 0 the whole sheet.
struct TCellPlace {
  std::string sheet;
  int row = 0;
  std::string column;
};

// "sheet "X", row 3, column "Y": " and its Arabic; empty for an empty place.
std::string PlaceEnglish(const TCellPlace& place);
std::string PlaceArabic(const TCellPlace& place);

// Thrown inside the importers only, to leave a reader or the building of a data set from deep
// inside; every public entry point turns it into a TImportProblem.
class TImportFailure : public std::runtime_error {
 public:
  explicit TImportFailure(TImportProblem problem) : std::runtime_error(problem.english), fProblem(std::move(problem)) {}
  const TImportProblem& problem() const { return fProblem; }

 private:
  TImportProblem fProblem;
};

// Throws the problem at the place: the place's words before each text.
[[noreturn]] void FailAt(const TCellPlace& place, const std::string& english, const std::string& arabic);
[[noreturn]] void Fail(const std::string& english, const std::string& arabic);

}  // namespace vantorel
