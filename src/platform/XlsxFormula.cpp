#include "platform/XlsxFormula.h"

#include "platform/XlsxSpreadsheetXml.h"

#include <charconv>
#include <optional>

namespace vantorel {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// One axis of a reference: "R", "R2" or "R[-1]" (and the same with "C").
struct Axis {
  bool present = false;
  bool absolute = false;
  long value = 0;  // the number, or the offset
};

// Reads the axis with letter `letter` at text[pos], moving pos past it.
std::optional<Axis> ReadAxis(std::string_view text, size_t& pos, char letter) {
  if (pos >= text.size() || (text[pos] != letter && text[pos] != letter + ('a' - 'A'))) return Axis{};
  size_t at = pos + 1;
  Axis axis{true, false, 0};
  const bool bracketed = at < text.size() && text[at] == '[';
  if (bracketed) ++at;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), axis.value);
  if (error == std::errc()) {
    at = static_cast<size_t>(end - text.data());
    axis.absolute = !bracketed;
  } else if (bracketed) {
    return std::nullopt;
  }
  if (bracketed) {
    if (at >= text.size() || text[at] != ']') return std::nullopt;
    ++at;
  }
  if (axis.absolute && axis.value < 1) return std::nullopt;
  pos = at;
  return axis;
}

std::string RowText(const Axis& axis, long row) {
  return (axis.absolute ? "$" : "") + std::to_string(axis.absolute ? axis.value : row + axis.value);
}

std::string ColumnText(const Axis& axis, long column) {
  return (axis.absolute ? "$" : "") + ColumnName(axis.absolute ? axis.value : column + axis.value);
}

}  // namespace

std::string R1C1ToA1(std::string_view formula, long row, long column) {
  std::string out;
  for (size_t pos = 0; pos < formula.size();) {
    const char c = formula[pos];
    if (c == '"' || c == '\'') {
      // A text or a quoted sheet name, with its doubled quotes, goes through unchanged.
      size_t end = pos + 1;
      while (end < formula.size() && !(formula[end] == c && (end + 1 >= formula.size() || formula[end + 1] != c)))
        end += formula[end] == c ? 2 : 1;
      out += formula.substr(pos, end + 1 - pos);
      pos = end + 1;
      continue;
    }
    const bool startsName = pos == 0 || !IsNameChar(formula[pos - 1]);
    if (startsName && IsNameChar(c)) {
      size_t at = pos;
      const auto rowAxis = ReadAxis(formula, at, 'R');
      const auto columnAxis = rowAxis ? ReadAxis(formula, at, 'C') : std::nullopt;
      const bool isReference = rowAxis && columnAxis && (rowAxis->present || columnAxis->present) &&
                               (at >= formula.size() || (!IsNameChar(formula[at]) && formula[at] != '('));
      if (isReference) {
        const bool inRange = (at < formula.size() && formula[at] == ':') || (pos > 0 && formula[pos - 1] == ':');
        if (rowAxis->present && columnAxis->present) {
          out += ColumnText(*columnAxis, column) + RowText(*rowAxis, row);
        } else {
          const std::string part = rowAxis->present ? RowText(*rowAxis, row) : ColumnText(*columnAxis, column);
          out += inRange ? part : part + ":" + part;
        }
        pos = at;
        continue;
      }
      // Not a reference: copy the whole name, so that no reference is seen inside it.
      size_t end = pos;
      while (end < formula.size() && IsNameChar(formula[end])) ++end;
      out += formula.substr(pos, end - pos);
      pos = end;
      continue;
    }
    out += c;
    ++pos;
  }
  return out;
}

}  // namespace vantorel
