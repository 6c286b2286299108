#pragma once
// The school workbook's layout: its sheets and their columns, named in Arabic as the windows name
// them, and the step between the sheets' texts and a TSchoolBook. Reading checks what a sheet alone
// can tell (headings, numbers and their fixed ranges, names present); names that point to other
// sheets are checked when the data set is built (SchoolBookApply.h).
//
// The school sheet holds one setting a row ("البيان", "القيمة"); every other sheet one record a
// row under a heading row. Sheets and columns may come in any order and may be left out (a missing
// column keeps what the data set has, or its default); an unknown sheet or column is refused, so
// that nothing of the person's workbook is ignored silently. Lists of numbers (breaks, limits) are
// written with spaces or commas between them; yes/no cells take "نعم" / "لا" (also 1/0, yes/no).
#include <string>
#include <vector>

#include "importers/ProblemList.h"
#include "importers/SchoolBook.h"
#include "importers/SheetTables.h"

namespace vantorel {

struct TSheetSpec {
  const char* name;
  std::vector<const char*> columns;
  std::vector<const char*> key;  // the columns that together name a row's record
};

// Every sheet, in the workbook's order.
const std::vector<TSheetSpec>& SchoolBookSheets();

// The texts of the workbook; `example` writes the template: one example row in every sheet.
TSheetTables SchoolBookTables(const TSchoolBook& book);
TSheetTables SchoolBookTemplate();

// Reads every sheet and every row, each refused cell a problem with its sheet, row and column; a
// row whose name or other indispensable cell is refused is left out of the book, so that what is
// read can still be checked against the data set for the problems beyond the cells.
TSchoolBook ReadSchoolBook(const TSheetTables& tables, TProblemList& problems);

// "7 7 6" -> {7, 7, 6}, and back.
std::string NumberListText(const std::vector<int>& numbers);

}  // namespace vantorel
