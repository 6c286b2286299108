/*
 * Returns the first sheet whose name equals the given one exactly, or nullptr.
 */
#include "importers/SheetTables.h"

namespace vantorel {

const TSheetTable* FindSheet(const TSheetTables& tables, const std::string& name) {
  for (const TSheetTable& table : tables)
    if (table.name == name) return &table;
  return nullptr;
}

}  // namespace vantorel
