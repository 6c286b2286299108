#pragma once
// The styles of an XML spreadsheet as formats of the .xlsx being written.
#include <xlsxwriter.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <utility>

namespace vantorel {

class XlsxStyles {
 public:
  // `styles` is the document's Styles element (may be empty). Formats are made in
  // `workbook` the first time a style is asked for.
  XlsxStyles(lxw_workbook* workbook, pugi::xml_node styles);

  // The format of a style id; an empty or unknown id gives the "Default" style,
  // which every style without a parent takes its unset properties from. With
  // `wrapped`, the same format with wrapping on: a cell whose text holds line
  // breaks shows them only when it wraps.
  lxw_format* Format(const std::string& styleId, bool wrapped = false);

 private:
  // Properties by "Element.Attribute" (borders "Border.<Position>.Attribute"),
  // as written in the document.
  using Properties = std::map<std::string, std::string>;

  const Properties& Resolved(const std::string& styleId, int depth = 0);
  lxw_format* MakeFormat(const Properties& properties, bool wrapped);

  lxw_workbook* fWorkbook;
  std::map<std::string, pugi::xml_node> fStyleElements;
  std::map<std::string, Properties> fResolved;
  std::map<std::pair<std::string, bool>, lxw_format*> fFormats;
};

}  // namespace vantorel
