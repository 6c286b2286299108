#pragma once
// Reads the cell texts of an .xlsx workbook (a zip of XML parts), as spreadsheet programs write it:
// shared and inline strings, numbers (whole numbers without ".0"), truth values as 1 and 0, dates
// and errors as their text. Formatting, formulas (their cached results are read) and everything
// else of the file are left aside.
//
// The file is untrusted: its size, every part's unpacked size (however the zip declares it) and the
// slots it fills (rows, cells and shared strings, empty ones included) are capped, so that a small
// file that unpacks or spreads to gigabytes is refused; XML with a document type declaration (where
// entity tricks live), or in another encoding than UTF-8, is refused before it is parsed. A parsed
// part takes many times its size in memory, so the part caps stay far below the file's.
#include <string>
#include <string_view>

#include "importers/ImportProblem.h"
#include "importers/SheetTables.h"
#include "importers/SlotBudget.h"

namespace vantorel {

struct TXlsxLimits {
  size_t largestFile = 64u << 20;       // the .xlsx itself
  size_t largestPart = 8u << 20;      // one XML part, unpacked
  size_t largestUnpacked = 32u << 20;  // all parts read, unpacked
  size_t mostSlots = kMostSheetSlots;
  int lastColumn = 1024;
};

// The sheets in workbook order, or nothing with the problem filled in.
bool ReadXlsxTables(const std::string& bytes, TSheetTables& tables, TImportProblem& problem,
                    const TXlsxLimits& limits = {});

// The same XML guard for other untrusted XML (FET files): true when the text declares a
// document type, in UTF-8 or in UTF-16 or UTF-32 (where its letters come with zero bytes).
bool HasDocumentType(std::string_view xml);

}  // namespace vantorel
