#pragma once
// Reading an XML spreadsheet with pugixml. pugixml leaves namespaces alone, and
// writers of the format differ in the prefixes they give its elements and
// attributes ("ss:Index", "Index", "x:Data"), so everything here goes by local name.
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr std::string_view kSpreadsheetNamespace = "urn:schemas-microsoft-com:office:spreadsheet";

// The part of a qualified name after its prefix.
std::string_view LocalName(std::string_view qualifiedName);

// The first child element, or attribute, with that local name; empty when none.
pugi::xml_node ChildNamed(pugi::xml_node parent, std::string_view localName);
pugi::xml_attribute AttributeNamed(pugi::xml_node node, std::string_view localName);

// Attribute values; nullopt when the attribute is missing or not of that kind.
std::optional<std::string> TextAttribute(pugi::xml_node node, std::string_view localName);
std::optional<long> IntegerAttribute(pugi::xml_node node, std::string_view localName);
std::optional<double> NumberAttribute(pugi::xml_node node, std::string_view localName);
// "1" (or "true") and "0" (or "false"); a missing attribute is false.
bool FlagAttribute(pugi::xml_node node, std::string_view localName);

// The whole text of an element, the text of any markup inside it included
// (a cell's data may hold rich text).
std::string InnerText(pugi::xml_node node);

// A decimal number taking the whole text, or nullopt.
std::optional<double> ParseNumber(std::string_view text);
// "#RRGGBB" as 0xRRGGBB, or nullopt.
std::optional<unsigned> ParseColor(std::string_view text);

// The namespace that the element's own prefix (or the default) stands for, looked
// up through its ancestors.
std::string NamespaceOf(pugi::xml_node element);

// The letters of a 1-based column ("A", "Z", "AA"), and the "A1"-style name of a
// cell, as references and messages write them.
std::string ColumnName(long column);
std::string CellName(long row, long column);

}  // namespace vantorel
