#pragma once
// The options of a worksheet of an XML spreadsheet, as the .xlsx keeps them.
#include <xlsxwriter.h>
#include <pugixml.hpp>

#include <functional>
#include <string>

namespace vantorel {

// Answers whether a call into the .xlsx succeeded, noting the failure of `where`.
using XlsxCheck = std::function<bool(lxw_error result, const std::string& where)>;

// Carries over from the Worksheet element `source` to `target` the reading
// direction, gridlines, zoom, frozen panes, visibility and selection, and the page
// setup: orientation, centring, first page number, header and footer, margins,
// paper, fitting to pages and print scale.
void ConvertSheetOptions(pugi::xml_node source, lxw_worksheet* target, const XlsxCheck& check);

}  // namespace vantorel
