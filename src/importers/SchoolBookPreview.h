#pragma once
// What building a school workbook into the current data set would do, sheet by sheet and row by
// row, before anything is done: a record of a name the data set has is changed, any other added.
#include <map>
#include <string>
#include <vector>

#include "importers/SchoolBook.h"

namespace vantorel {

enum class TRowChange { Added, Changed };

struct TSheetPreview {
  std::string sheet;
  std::map<int, TRowChange> rows;  // by the sheet's row number
  int added = 0;
  int changed = 0;
};

// One entry per workbook sheet that has rows, in the workbook's order.
std::vector<TSheetPreview> PreviewSchoolBook(const TSchoolBook& book);

}  // namespace vantorel
