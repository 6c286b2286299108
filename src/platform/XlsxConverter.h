#pragma once
// Turns the timetable workbook, written as an XML spreadsheet, into an .xlsx
// workbook that every spreadsheet program opens, without needing one to convert it.
#include <filesystem>
#include <string>

namespace vantorel {

// Reads the XML spreadsheet at `xmlPath` and writes it as an .xlsx workbook to
// `xlsxPath`: its sheets in order with their names, cells (texts, numbers, truth
// values, dates, formulas), styles (fonts, fills, borders, alignment, number
// formats, inherited through their parents), merged areas, links, column widths,
// row heights, reading direction, frozen panes and page setup.
//
// Answers false, with a message for the person in `error` (when given), when the
// file is missing, is not an XML spreadsheet workbook, or cannot be written; the
// file at `xlsxPath` is then left as it was.
bool ConvertToXlsx(const std::filesystem::path& xmlPath, const std::filesystem::path& xlsxPath,
                   std::string* error = nullptr);

}  // namespace vantorel
