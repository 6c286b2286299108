#pragma once
// What building a school workbook into the current data set would do, sheet by sheet and row by
// row, before anything is done: the marks of the book's plan (SchoolBookPlan.h) on the rows its
// records came from. A row whose record the data set lacks is added; one whose given values differ
// from the data set's changes it; the others leave it as it is. Names are compared folded
// (base/ArabicFolding), as the import finds its records: a row that names a record written another
// way is that record, and the preview lists each such pair.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "importers/SchoolBook.h"
#include "importers/SchoolBookPlan.h"
#include "importers/SheetTables.h"

namespace vantorel {

struct TSheetPreview {
  std::string sheet;
  std::map<int, TRowChange> rows;  // by the sheet's row number
  int added = 0;
  int changed = 0;
  int unchanged = 0;
  // Names written otherwise than the record they will be taken for: (in the workbook, taken for),
  // the data set's record or an earlier row of the sheet.
  std::vector<std::pair<std::string, std::string>> lookAlikes;
};

// One entry per sheet of the workbook, in its order: `book` is what was read from it, without a
// problem.
std::vector<TSheetPreview> PreviewSchoolBook(const TSheetTables& workbook, const TSchoolBook& book);

// The names of a school book (a FET file's) that fold to an earlier one of their kind and so are
// taken for it: (as written, taken for).
std::vector<std::pair<std::string, std::string>> BookLookAlikes(const TSchoolBook& book);

}  // namespace vantorel
