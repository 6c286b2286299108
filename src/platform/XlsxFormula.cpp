#include "platform/XlsxFormula.h"

#include "platform/XlsxSpreadsheetXml.h"

#include <charconv>
#include <optional>

namespace vantorel {

namespace {

// The size of a worksheet.
constexpr long kMaxRows = 1048576;
constexpr long kMaxColumns = 16384;

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// One axis of a reference: "R", "R2" or "R[-1]" (and the same with "C").
struct Axis {
  bool present = false;
  bool absolute = false;
  long target = 0;  // the row or column it leads to
};

// Reads the axis with letter `letter` at text[pos], moving pos past it. `base` is
// the row or column of the formula's cell; an axis leading outside 1..limit is no
// reference.
std::optional<Axis> ReadAxis(std::string_view text, size_t& pos, char letter, long base, long limit) {
  if (pos >= text.size() || (text[pos] != letter && text[pos] != letter + ('a' - 'A'))) return Axis{};
  size_t at = pos + 1;
  const bool bracketed = at < text.size() && text[at] == '[';
  if (bracketed) ++at;
  long value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  const bool hasNumber = error == std::errc();
  if (hasNumber) at = static_cast<size_t>(end - text.data());
  if (bracketed) {
    if (!hasNumber || at >= text.size() || text[at] != ']') return std::nullopt;
    ++at;
  }
  const bool absolute = hasNumber && !bracketed;
  // Checked before adding, so that no offset can overflow.
  if (value < -limit || value > limit) return std::nullopt;
  const long target = absolute ? value : base + value;
  if (target < 1 || target > limit) return std::nullopt;
  pos = at;
  return Axis{true, absolute, target};
}

std::string RowText(const Axis& axis) { return (axis.absolute ? "$" : "") + std::to_string(axis.target); }

std::string ColumnText(const Axis& axis) { return (axis.absolute ? "$" : "") + ColumnName(axis.target); }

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
      const auto rowAxis = ReadAxis(formula, at, 'R', row, kMaxRows);
      const auto columnAxis = rowAxis ? ReadAxis(formula, at, 'C', column, kMaxColumns) : std::nullopt;
      const bool isReference = rowAxis && columnAxis && (rowAxis->present || columnAxis->present) &&
                               (at >= formula.size() || (!IsNameChar(formula[at]) && formula[at] != '('));
      if (isReference) {
        const bool inRange = (at < formula.size() && formula[at] == ':') || (pos > 0 && formula[pos - 1] == ':');
        if (rowAxis->present && columnAxis->present) {
          out += ColumnText(*columnAxis) + RowText(*rowAxis);
        } else {
          const std::string part = rowAxis->present ? RowText(*rowAxis) : ColumnText(*columnAxis);
          out += inRange ? part : part + ":" + part;
        }
        pos = at;
        continue;
      }
      // Not a reference: copy the whole name, bracketed parts included, so that no
      // reference is seen inside it.
      size_t end = pos;
      while (end < formula.size() && (IsNameChar(formula[end]) || formula[end] == '[')) {
        if (formula[end] == '[') {
          const size_t close = formula.find(']', end);
          end = close == std::string_view::npos ? formula.size() : close + 1;
        } else {
          ++end;
        }
      }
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
