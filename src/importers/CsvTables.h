#pragma once
// The school workbook as a folder of .csv files, one per sheet, named after the sheet: UTF-8 (a
// byte-order mark, which spreadsheet programs write and want for Arabic, is written and skipped),
// fields separated by commas, quoted with double quotes where they hold a comma, a quote or a line
// break.
#include <filesystem>
#include <string>
#include <string_view>

#include "importers/ImportProblem.h"
#include "importers/SheetTables.h"

namespace vantorel {

// One sheet's rows from the text of its file; `sheet` names it in a problem.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, const std::string& sheet);
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

// Every .csv file of the folder as a sheet. False, with the problem, when the folder or a file
// cannot be read.
bool ReadCsvFolder(const std::filesystem::path& folder, TSheetTables& tables, TImportProblem& problem);
// Writes each sheet as <name>.csv into the folder (made when missing), each file atomically.
bool WriteCsvFolder(const TSheetTables& tables, const std::filesystem::path& folder, std::string& error);

}  // namespace vantorel
