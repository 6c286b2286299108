#pragma once
// A workbook as plain text tables, whatever file it came from (.xlsx, a folder of .csv files) or
// goes to: each sheet a name and its rows of cell texts, the first row its column headings.
#include <string>
#include <vector>

namespace vantorel {

struct TSheetTable {
  std::string name;
  std::vector<std::vector<std::string>> rows;  // ragged: a row ends at its last filled cell
};

using TSheetTables = std::vector<TSheetTable>;

// The sheet of that name, or nullptr.
const TSheetTable* FindSheet(const TSheetTables& tables, const std::string& name);

}  // namespace vantorel
