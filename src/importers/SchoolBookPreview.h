#pragma once
// What building a school workbook into the current data set would do, sheet by sheet and row by
// row, before anything is done: each row is compared with the current data set's own workbook by
// the columns that name its record. A row whose record the data set lacks is added; one whose
// filled cells differ from the data set's changes it; the others leave it as it is.
#include <map>
#include <string>
#include <vector>

#include "importers/SheetTables.h"

namespace vantorel {

enum class TRowChange { Added, Changed, Unchanged };

struct TSheetPreview {
  std::string sheet;
  std::map<int, TRowChange> rows;  // by the sheet's row number
  int added = 0;
  int changed = 0;
  int unchanged = 0;
};

// One entry per sheet of the workbook (already read and checked), in its order.
std::vector<TSheetPreview> PreviewSchoolBook(const TSheetTables& workbook);

}  // namespace vantorel
