/*
 * Turns the text cells of one sheet into checked values. TSheetReader reads the heading row once,
 * maps each known heading to its column index and remembers the columns it refused. ForEachRow
 * then skips blank rows, reports cells under no heading, and passes a fresh TRowReader for each
 * remaining row to the caller. The TRowReader getters find a column by name and parse and
 * range-check its text. On a bad value they add a problem at sheet, row and column and return
 * empty, 0 or nullopt, so reading goes on. Required and Int also mark the row incomplete, which
 * the caller checks after reading it.
 */
#include "importers/BookCells.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "base/TextUtil.h"
#include "platform/XlsxSpreadsheetXml.h"

namespace vantorel {
namespace {

// Digits as ASCII: U+0660..U+0669 and U+06F0..U+06F9 are two bytes each in UTF-8.
std::string AsciiDigits(const std::string& text) {
  std::string out;
  // Walks byte by byte. A two-byte Arabic-Indic digit becomes its ASCII digit, and the index skips
  // its second byte: "٣" (U+0663, bytes D9 A3) becomes '3'. Every other byte, including those of
  // other multi-byte characters, is copied unchanged.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // At the last byte next is 0, so a lone lead byte at the end never matches and is copied as it
    // is.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
      out += static_cast<char>('0' + (next - 0xA0));
      ++i;
    } else if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
      out += static_cast<char>('0' + (next - 0xB0));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits at any of the separators (the Arabic comma among them).
std::vector<std::string> Split(const std::string& text, bool spaces) {
  // The Arabic comma and semicolon are two bytes each in UTF-8. replace(at, 2, ",") turns each
  // into one ASCII comma before the loop below, which only sees single chars.
  std::string unified = text;
  for (const char* comma : {"،", "؛"}) {
    for (size_t at = unified.find(comma); at != std::string::npos; at = unified.find(comma))
      unified.replace(at, 2, ",");
  }
  std::vector<std::string> parts;
  std::string part;
  // The comma appended to the text closes the last part, so "a، b" gives {"a", "b"}. Parts that
  // are empty after trimming, as between two separators, are dropped, and an empty text gives no
  // parts.
  for (char c : unified + ",") {
    if (c == ',' || c == ';' || (spaces && (c == ' ' || c == '\t'))) {
      if (std::string trimmed = Trim(part); !trimmed.empty()) parts.push_back(trimmed);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

}  // namespace

std::optional<long> ParseWholeNumber(const std::string& text) {
  const std::string digits = AsciiDigits(Trim(text));
  // A text longer than 12 characters is refused without parsing. "٥" becomes "5" first and parses
  // to 5.
  if (digits.empty() || digits.size() > 12) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(digits.c_str(), &end, 10);
  // strtol takes a leading sign and stops at the first character it cannot use. Only a text it
  // reads to the end is taken, so "5.0" or "12a" falls through to the decimal check.
  if (*end == 0) return value;
  // "5.0" from a program that writes every number with decimals.
  const double real = std::strtod(digits.c_str(), &end);
  // Only a finite real with no fractional part, below 1e12 in size, is taken: "5.0" gives 5, while
  // "5.5" and "inf" give nullopt.
  if (*end == 0 && std::isfinite(real) && real == std::floor(real) && std::fabs(real) < 1e12)
    return static_cast<long>(real);
  return std::nullopt;
}

std::string TRowReader::Text(const char* column) const {
  const auto found = fColumns.find(column);
  if (found == fColumns.end()) return {};
  // fRow is the 1-based row number the person sees, so its cells sit at index fRow - 1. A row
  // shorter than the headings gives an empty text for a column past its end.
  const auto& cells = fTable.rows[static_cast<size_t>(fRow) - 1];
  return found->second < cells.size() ? Trim(cells[found->second]) : std::string();
}

void TRowReader::Refuse(const char* column, const std::string& english, const std::string& arabic) const {
  fProblems.AddAt({fTable.name, fRow, column}, english, arabic);
}

std::string TRowReader::Required(const char* column) const {
  // The row is marked incomplete both when the column is missing and when its cell is empty. The
  // flag only ever goes from false to true.
  fIncomplete = fIncomplete || Text(column).empty();
  if (fColumns.count(column) == 0) {
    // One problem of the sheet, not one of every row.
    if (fMissing.insert(column).second)
      fProblems.AddAt({fTable.name, 0, {}}, fmt::format("the column \"{}\" is missing", column),
                      fmt::format("العمود «{}» غير موجود", column));
    return {};
  }
  std::string text = Text(column);
  if (text.empty()) Refuse(column, "this cell must not be empty", "هذه الخلية يجب ألا تكون فارغة");
  return text;
}

int TRowReader::Int(const char* column, int low, int high) const {
  // An empty or missing cell was already reported by Required, so 0 comes back with no second
  // problem. A parse or range failure in OptionalInt also marks the row incomplete.
  if (Required(column).empty()) return 0;
  const std::optional<int> value = OptionalInt(column, low, high);
  fIncomplete = fIncomplete || !value;
  return value.value_or(0);
}

std::optional<int> TRowReader::OptionalInt(const char* column, int low, int high) const {
  const std::string text = Text(column);
  if (text.empty()) return std::nullopt;
  const auto value = ParseWholeNumber(text);
  if (!value) {
    Refuse(column, fmt::format("\"{}\" is not a whole number", text), fmt::format("«{}» ليس عدداً صحيحاً", text));
    return std::nullopt;
  }
  // The range is checked on the long before the cast to int, so a value such as 9999999999 is
  // refused, not narrowed.
  if (*value < low || *value > high) {
    Refuse(column, fmt::format("{} is out of range: write a number from {} to {}", *value, low, high),
           fmt::format("العدد {} خارج الحدود: اكتب عدداً من {} إلى {}", *value, low, high));
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<std::vector<int>> TRowReader::OptionalIntList(const char* column, int low, int high) const {
  const std::string text = Text(column);
  if (text.empty()) return std::nullopt;
  std::vector<int> values;
  // Spaces and tabs separate here too, so "1 2،3" gives {1, 2, 3}. The first bad part refuses the
  // whole cell with nullopt, never a partial list.
  for (const std::string& part : Split(text, true)) {
    const auto value = ParseWholeNumber(part);
    if (!value) {
      Refuse(column, fmt::format("\"{}\" is not a whole number", part), fmt::format("«{}» ليس عدداً صحيحاً", part));
      return std::nullopt;
    }
    if (*value < low || *value > high) {
      Refuse(column, fmt::format("{} is out of range: write numbers from {} to {}", *value, low, high),
             fmt::format("العدد {} خارج الحدود: اكتب أعداداً من {} إلى {}", *value, low, high));
      return std::nullopt;
    }
    values.push_back(static_cast<int>(*value));
  }
  return values;
}

std::optional<bool> TRowReader::OptionalFlag(const char* column) const {
  const std::string text = Text(column);
  if (text.empty()) return std::nullopt;
  // Matching is exact on the trimmed text. "نعم", "yes" and "x" are true, and "لا", "no" and "0"
  // are false. Any other spelling, such as "yEs", is refused.
  for (const char* yes : {"نعم", "1", "yes", "Yes", "YES", "true", "TRUE", "True", "x", "X"})
    if (text == yes) return true;
  for (const char* no : {"لا", "0", "no", "No", "NO", "false", "FALSE", "False"})
    if (text == no) return false;
  Refuse(column, fmt::format("\"{}\" is neither yes nor no: write نعم or لا", text),
         fmt::format("«{}» ليست نعم ولا لا: اكتب نعم أو لا", text));
  return std::nullopt;
}

std::optional<int> TRowReader::Clock(const char* column) const {
  // Digits are made ASCII first, so "٠٧:٣٠" reads as 07:30.
  const std::string text = AsciiDigits(Text(column));
  if (text.empty()) return std::nullopt;
  const auto colon = text.find(':');
  if (colon != std::string::npos) {
    const auto hour = ParseWholeNumber(text.substr(0, colon));
    std::string minuteText = text.substr(colon + 1);
    // A seconds part is cut off, so "7:30:00" keeps "30". The minute text must be two characters:
    // "7:5" is refused, while "7:05" gives 7 * 60 + 5 = 425.
    if (const auto seconds = minuteText.find(':'); seconds != std::string::npos) minuteText.resize(seconds);
    const auto minute = ParseWholeNumber(minuteText);
    if (hour && minute && *hour >= 0 && *hour <= 23 && *minute >= 0 && *minute <= 59 && minuteText.size() == 2)
      return static_cast<int>(*hour * 60 + *minute);
  } else {
    char* end = nullptr;
    // Without a colon, the text is taken as a fraction of a day: "0.3125" gives lround(450) = 450
    // minutes, that is 07:30. A fraction that rounds up to a full day wraps to 0 through the
    // modulo.
    const double fraction = std::strtod(text.c_str(), &end);
    if (*end == 0 && fraction >= 0 && fraction < 1)
      return static_cast<int>(std::lround(fraction * 24 * 60)) % (24 * 60);
  }
  Refuse(column, fmt::format("\"{}\" is not a time of day: write it hh:mm, as 07:30", text),
         fmt::format("«{}» ليس وقتاً: اكتبه على الصورة 07:30", text));
  return std::nullopt;
}

// Only commas and semicolons separate names here, not spaces, so a name with a space in it stays
// whole.
std::vector<std::string> TRowReader::NameList(const char* column) const { return Split(Text(column), false); }

TSheetReader::TSheetReader(const TSheetTable& table, const TSheetSpec& spec, TProblemList& problems)
    : fTable(table), fProblems(problems) {
  // Row 0 of the table is the heading row. An empty table leaves fColumns empty, and ForEachRow
  // then reads nothing.
  if (table.rows.empty()) return;
  const std::vector<std::string>& headings = table.rows.front();
  for (size_t i = 0; i < headings.size(); ++i) {
    const std::string heading = Trim(headings[i]);
    if (heading.empty()) continue;
    bool known = false;
    for (const char* column : spec.columns) known = known || heading == column;
    std::string names;
    // The list of the sheet's known columns, joined with Arabic commas, goes into the message for
    // an unknown heading.
    for (const char* column : spec.columns) names += (names.empty() ? "" : "، ") + std::string(column);
    if (!known) {
      fProblems.AddAt({table.name, 1, heading}, "this is not a column of the sheet; its columns are: " + names,
                      "هذا ليس من أعمدة الورقة، وأعمدتها هي: " + names);
      // The index goes into fRefused, so ForEachRow does not also report each cell below it as
      // unheaded.
      fRefused.insert(i);
    } else if (!fColumns.emplace(heading, i).second) {
      fProblems.AddAt({table.name, 1, heading}, "this column is given twice", "هذا العمود مكرر");
      fRefused.insert(i);
    }
  }
}

void TSheetReader::ForEachRow(const std::function<void(TRowReader&)>& read) const {
  // Index 0 is skipped as the headings. Each row is numbered i + 1, as the person sees it, so the
  // first data row is row 2.
  for (size_t i = 1; i < fTable.rows.size(); ++i) {
    bool empty = true;
    // A row whose cells are all blank after trimming is skipped without a problem.
    for (const std::string& cell : fTable.rows[i]) empty = empty && Trim(cell).empty();
    if (empty) continue;
    // A value under no heading would be left out without a word.
    for (size_t c = 0; c < fTable.rows[i].size(); ++c) {
      // A cell under a refused heading is told by that heading.
      if (Trim(fTable.rows[i][c]).empty() || fRefused.count(c) != 0) continue;
      bool headed = false;
      // fColumns is keyed by name, so finding a column by its index means going through every
      // entry.
      for (const auto& [name, index] : fColumns) headed = headed || index == c;
      if (!headed)
        fProblems.AddAt({fTable.name, static_cast<int>(i) + 1, ColumnName(static_cast<long>(c) + 1)},
                        "this cell is under no column heading: give the column its heading or empty the cell",
                        "هذه الخلية تحت عمود بلا عنوان: اكتب عنوان العمود أو أفرغ الخلية");
    }
    // Each row gets a new reader, so fIncomplete starts false for every row, while fMissing is the
    // sheet's set, shared by reference.
    TRowReader row(fTable, fColumns, static_cast<int>(i) + 1, fProblems, fMissing);
    read(row);
  }
}

}  // namespace vantorel
