#pragma once
// Reads the cell texts of an .xlsx workbook (a zip of XML parts), as spreadsheet programs write it:
// shared and inline strings, numbers (whole numbers without ".0"), truth values as 1 and 0, dates
// and errors as their text. Formatting, formulas (their cached results are read) and everything
// else of the file are left aside.
//
// The file is untrusted: its size, every part's unpacked size (however the zip declares it) and the
// cells are capped, so that a small file that unpacks to gigabytes is refused, and XML with a
// document type declaration (where entity tricks live) is refused before it is parsed.
#include <string>
#include <string_view>

#include "importers/ImportProblem.h"
#include "importers/SheetTables.h"

namespace vantorel {

struct TXlsxLimits {
  size_t largestFile = 64u << 20;       // the .xlsx itself
  size_t largestPart = 128u << 20;      // one XML part, unpacked
  size_t largestUnpacked = 256u << 20;  // all parts read, unpacked
  size_t mostCells = 4'000'000;
  int lastColumn = 1024;
};

// The sheets in workbook order, or nothing with the problem filled in.
bool ReadXlsxTables(const std::string& bytes, TSheetTables& tables, TImportProblem& problem,
                    const TXlsxLimits& limits = {});

// The same XML guard for other untrusted XML (FET files): true when the text declares a
// document type.
bool HasDocumentType(std::string_view xml);

}  // namespace vantorel
