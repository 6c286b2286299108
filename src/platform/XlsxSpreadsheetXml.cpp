/*
 * Helpers that read an XML spreadsheet through pugixml by local name, so any prefix on an element
 * or attribute is ignored, and parse the text forms of its values. The attribute readers all go
 * through AttributeNamed and give nullopt when the attribute is absent or its trimmed value is not
 * wholly of the wanted kind. Also builds the letter names of columns and cells for A1 references.
 */
#include "platform/XlsxSpreadsheetXml.h"

#include <charconv>
#include <cmath>

namespace vantorel {

namespace {

// Text of whitespace alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// Splits at the first colon: "ss:Index" gives "Index"; a name with no colon comes back whole.
std::string_view LocalName(std::string_view qualifiedName) {
  const auto colon = qualifiedName.find(':');
  return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// Only element children count, first in document order; text and comments are skipped, and an
// empty parent gives an empty node.
pugi::xml_node ChildNamed(pugi::xml_node parent, std::string_view localName) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && LocalName(child.name()) == localName) return child;
  return {};
}

pugi::xml_attribute AttributeNamed(pugi::xml_node node, std::string_view localName) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    // Namespace declarations are not attributes of the format.
    if (name.starts_with("xmlns")) continue;
    if (LocalName(name) == localName) return attribute;
  }
  return {};
}

std::optional<std::string> TextAttribute(pugi::xml_node node, std::string_view localName) {
  const pugi::xml_attribute attribute = AttributeNamed(node, localName);
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

std::optional<long> IntegerAttribute(pugi::xml_node node, std::string_view localName) {
  const pugi::xml_attribute attribute = AttributeNamed(node, localName);
  if (!attribute) return std::nullopt;
  // " 12 " gives 12; "12.5", "+12" and values overflowing long give nullopt, since from_chars must
  // consume the whole trimmed text.
  const std::string_view text = Trimmed(attribute.value());
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> NumberAttribute(pugi::xml_node node, std::string_view localName) {
  const pugi::xml_attribute attribute = AttributeNamed(node, localName);
  if (!attribute) return std::nullopt;
  return ParseNumber(attribute.value());
}

// A missing attribute reads as empty text and so is false; only "1", "true" and "True" are true,
// any other value false.
bool FlagAttribute(pugi::xml_node node, std::string_view localName) {
  const pugi::xml_attribute attribute = AttributeNamed(node, localName);
  const std::string_view text = Trimmed(attribute.value());
  return text == "1" || text == "true" || text == "True";
}

// A pre-order walk of the descendants, concatenating text and CDATA in document order:
// <Data>a<B>b</B>c</Data> gives "abc".
std::string InnerText(pugi::xml_node node) {
  // A walk without recursion: however deep a document nests its markup, the
  // stack does not grow with it.
  std::string text;
  pugi::xml_node current = node.first_child();
  while (current) {
    if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) text += current.value();
    if (current.type() == pugi::node_element && current.first_child()) {
      current = current.first_child();
      continue;
    }
    while (current && !current.next_sibling() && current != node) current = current.parent();
    if (!current || current == node) break;
    current = current.next_sibling();
  }
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars refuses a leading '+', so it is removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reads "inf" and "nan", which the finiteness check turns away; " -2.5 " gives -2.5
  // and "1e3" gives 1000.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<unsigned> ParseColor(std::string_view text) {
  text = Trimmed(text);
  // Exactly '#' and six hex digits: "#FF0000" gives 0xFF0000, while "#F00" fails on length.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string NamespaceOf(pugi::xml_node element) {
  const std::string_view name = element.name();
  const auto colon = name.find(':');
  // "ss:Row" is looked up as the attribute "xmlns:ss", an unprefixed name as "xmlns"; the element
  // itself is searched first, then each ancestor, and no declaration gives an empty string.
  const std::string declaration =
      colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
  for (pugi::xml_node node = element; node; node = node.parent())
    if (const pugi::xml_attribute attribute = node.attribute(declaration.c_str())) return attribute.value();
  return {};
}

std::string ColumnName(long column) {
  std::string letters;
  // Bijective base 26: for 28, (28-1)%26 gives 'B', then (28-1)/26 is 1, giving 'A', so "AB". A
  // column below 1 gives an empty string.
  for (long rest = column; rest > 0; rest = (rest - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  return letters;
}

// Row 3, column 2 gives "B3".
std::string CellName(long row, long column) { return ColumnName(column) + std::to_string(row); }

}  // namespace vantorel
