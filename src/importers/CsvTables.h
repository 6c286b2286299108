#pragma once
// The school workbook as a folder of .csv files, one per sheet, named after the sheet: UTF-8 (a
// byte-order mark, which spreadsheet programs write and want for Arabic, is written and skipped),
// fields separated by commas, quoted with double quotes where they hold a comma, a quote or a line
// break. A field a spreadsheet would take for a formula (it starts with = + - @, a tab or a
// carriage return) is written after an apostrophe, which makes it text there, and read back
// without it.
#include <filesystem>
#include <string>
#include <string_view>

#include "importers/ImportProblem.h"
#include "importers/SheetTables.h"
#include "importers/SlotBudget.h"

namespace vantorel {

// One sheet's rows from the text of its file; `sheet` names it in a problem. Every row and field
// kept is taken from the budget (a file of line breaks is rows too).
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, const std::string& sheet, TSlotBudget& budget);
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, const std::string& sheet);
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

// Every .csv file of the folder (".csv" in any case) as a sheet. False, with the problem, when the
// folder or a file cannot be read, a file is a link or not a plain file, or the files together are
// larger than a school's workbook ever is.
bool ReadCsvFolder(const std::filesystem::path& folder, TSheetTables& tables, TImportProblem& problem);
// Writes each sheet as <name>.csv into the folder (made when missing), each file atomically.
// WriteSheetTables replaces a whole folder at once.
bool WriteCsvFolder(const TSheetTables& tables, const std::filesystem::path& folder, std::string& error);

}  // namespace vantorel
