#pragma once
// The school workbook as files: an .xlsx workbook, or a folder of .csv files (any other path).
#include <filesystem>
#include <string>

#include "importers/ImportProblem.h"
#include "importers/SchoolBook.h"
#include "importers/SchoolBookApply.h"
#include "importers/SheetTables.h"

namespace vantorel {

// True for a path the workbook is written to and read from as .xlsx.
bool IsXlsxPath(const std::filesystem::path& path);

// Writes the tables as an .xlsx workbook (through the program's XML workbook and its conversion)
// or as a folder of .csv files. The target is replaced only once complete. False with the reason
// in English.
bool WriteSheetTables(const TSheetTables& tables, const std::filesystem::path& target, std::string& error);

// The texts of the workbook at `source` (an .xlsx file or a folder of .csv files).
bool ReadSheetTablesFile(const std::filesystem::path& source, TSheetTables& tables, TImportProblem& problem);
// Reads the workbook's texts into a book. Every cell is checked; when any is refused, the book is
// also built into the target data set (and that put back) for the problems beyond the cells, so
// that the problem names all of them at once: the first 50, then how many more. Without a refused
// cell the rest is left to the import itself (ApplySchoolBook), which finds them all as well.
bool ReadSchoolBookTables(const TSheetTables& tables, TBookTarget target, TSchoolBook& book, TImportProblem& problem);
// The same, of the workbook at `source`.
bool ReadSchoolBookFile(const std::filesystem::path& source, TBookTarget target, TSchoolBook& book,
                        TImportProblem& problem);

}  // namespace vantorel
