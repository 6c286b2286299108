#pragma once
// Turns the timetable workbook, written as an XML spreadsheet, into an .xlsx
// workbook that every spreadsheet program opens, without needing one to convert it.
#include <filesystem>
#include <string>

namespace vantorel {

// Reads the XML spreadsheet at `xmlPath` and writes it as an .xlsx workbook to
// `xlsxPath`: its sheets in order with their names (shortened to the 31 characters
// an .xlsx allows, links following them), cells (texts, numbers, truth
// values, dates, formulas), styles (fonts, fills, borders, alignment, number
// formats, inherited through their parents), merged areas, links, column widths,
// row heights, reading direction, frozen panes and page setup. Column widths,
// given in points, become character widths of the .xlsx's default font drawn at
// the same pixels; row heights stay in points. Left behind: named cell styles (the
// formats themselves are kept), defined names, sheet protection, tab colours,
// font character sets and formatting inside a cell's text (the text is kept).
//
// Answers false, with a message for the person in `error` (when given), when the
// file is missing, is not an XML spreadsheet workbook, or cannot be written; the
// file at `xlsxPath` is then left as it was. A workbook replaced keeps what the file
// was: its permissions, the symbolic link that named it, its other names.
bool ConvertToXlsx(const std::filesystem::path& xmlPath, const std::filesystem::path& xlsxPath,
                   std::string* error = nullptr);

}  // namespace vantorel
