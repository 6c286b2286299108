#pragma once
// One worksheet of an XML spreadsheet written into a worksheet of the .xlsx.
#include "platform/XlsxStyles.h"

#include <xlsxwriter.h>
#include <pugixml.hpp>

#include <map>
#include <string>

namespace vantorel {

// The name each sheet had in the document and the name it has in the .xlsx,
// where it may have been shortened or told apart from another: links follow it.
using XlsxSheetNames = std::map<std::string, std::string>;

// Writes the table (columns, rows, cells, merged areas, links, comments), the display
// options (right to left, zoom, gridlines, frozen panes) and the page setup of
// the Worksheet element `source` into `target`. Answers false with a message in
// `error` when the .xlsx cannot hold part of it.
bool ConvertWorksheet(pugi::xml_node source, lxw_worksheet* target, XlsxStyles& styles,
                      const XlsxSheetNames& sheetNames, std::string& error);

// libxlsxwriter's text of an error, to end a sentence of ours.
std::string XlsxErrorText(lxw_error error);

// The location an internal link ("#'Sheet name'!A1", "#Sheet!B2") leads to in the
// .xlsx ("internal:'New name'!A1"); other links come back as libxlsxwriter
// wants them.
std::string XlsxLinkTarget(const std::string& href, const XlsxSheetNames& sheetNames);

}  // namespace vantorel
