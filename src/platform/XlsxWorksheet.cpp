#include "platform/XlsxWorksheet.h"

#include "platform/XlsxFormula.h"
#include "platform/XlsxSheetOptions.h"
#include "platform/XlsxSpreadsheetXml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace vantorel {

namespace {

// Column widths. The document gives them in points; an .xlsx in characters of the
// workbook's default font, which libxlsxwriter makes Calibri 11: digits 7 pixels
// wide at 96 pixels per inch, plus 5 pixels of padding per cell. So a width of p
// points is p * 96 / 72 pixels, and (pixels - 5) / 7 characters (pixels / 12 below
// one character, as narrow columns are counted), which shows as the same pixels.
double ColumnWidthInCharacters(double points) {
  const double pixels = points * 96.0 / 72.0;
  return pixels < 12 ? pixels / 12 : (pixels - 5) / 7;
}

// Indexes and spans are kept within twice the largest sheet, far enough to be
// reported as outside a worksheet and near enough that sums of them cannot overflow.
constexpr long kIndexLimit = 2L * LXW_ROW_MAX;

// A text as the .xlsx must hold it. The format reads "_xHHHH_" as an escaped character (the
// library writes control characters so), so a literal one has its underscore escaped as
// "_x005F_"; and a cell holds at most 32,767 characters, beyond which the whole workbook is
// refused: a longer text is cut, and an ellipsis says so.
std::string CellText(std::string_view text) {
  constexpr size_t kMaxChars = 32767;  // counted as the library counts them, escapes included
  const auto hex = [&](size_t i) { return std::isxdigit(static_cast<unsigned char>(text[i])) != 0; };
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size();) {
    size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    const bool escape = text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && hex(i + 2) && hex(i + 3) &&
                        hex(i + 4) && hex(i + 5) && text[i + 6] == '_';
    const size_t cost = escape ? 7 : 1;
    const size_t ellipsisRoom = next < text.size() ? 1 : 0;
    if (chars + cost + ellipsisRoom > kMaxChars) return out + "\u2026";
    if (escape) out += "_x005F";
    out.append(text.substr(i, next - i));
    chars += cost;
    i = next;
  }
  return out;
}

long Position(pugi::xml_node node, long next) {
  return std::clamp(IntegerAttribute(node, "Index").value_or(next), -kIndexLimit, kIndexLimit);
}

long Extent(pugi::xml_node node, std::string_view name) {
  return std::clamp(IntegerAttribute(node, name).value_or(0), 0L, kIndexLimit);
}

// A rectangle of cells, 1-based.
struct Area {
  long firstRow, firstColumn, lastRow, lastColumn;

  bool Overlaps(const Area& other) const {
    return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn &&
           other.firstColumn <= lastColumn;
  }
  std::string Name() const { return CellName(firstRow, firstColumn) + ":" + CellName(lastRow, lastColumn); }
};

// A column, or run of columns, with its own settings.
struct ColumnRun {
  long first;
  long last;
  std::string styleId;
};

std::optional<lxw_datetime> ParseDateTime(std::string_view text) {
  lxw_datetime value{};
  int consumed = 0;
  const std::string copy(text);
  const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf%n", &value.year, &value.month, &value.day,
                                 &value.hour, &value.min, &value.sec, &consumed);
  if (fields < 6 || value.month < 1 || value.month > 12 || value.day < 1 || value.day > 31) return std::nullopt;
  return value;
}

class WorksheetConverter {
 public:
  WorksheetConverter(pugi::xml_node source, lxw_worksheet* target, XlsxStyles& styles, const XlsxSheetNames& sheetNames)
      : fSource(source), fTarget(target), fStyles(styles), fSheetNames(sheetNames) {}

  bool Run(std::string& error) {
    ConvertTable(ChildNamed(fSource, "Table"));
    if (fError.empty())
      ConvertSheetOptions(fSource, fTarget,
                          [this](lxw_error result, const std::string& where) { return Check(result, where); });
    error = fError;
    return fError.empty();
  }

 private:
  std::string SheetName() const { return TextAttribute(fSource, "Name").value_or(""); }

  // Keeps the first failure: later ones often follow from it.
  bool Fail(const std::string& where, const std::string& what) {
    if (fError.empty()) fError = fmt::format("sheet \"{}\", {}: {}", SheetName(), where, what);
    return false;
  }
  bool Check(lxw_error result, const std::string& where) {
    return result == LXW_NO_ERROR || Fail(where, XlsxErrorText(result));
  }
  bool InSheet(long row, long column, const std::string& where) {
    if (row < 1 || row > LXW_ROW_MAX) return Fail(where, fmt::format("row {} is outside a worksheet", row));
    if (column < 1 || column > LXW_COL_MAX) return Fail(where, fmt::format("column {} is outside a worksheet", column));
    return true;
  }
  // For the far end of a span or merged area that starts inside the sheet.
  bool EndsInSheet(long lastRow, long lastColumn, const std::string& where) {
    if (lastRow > LXW_ROW_MAX)
      return Fail(where, fmt::format("it reaches past the last row ({}) of a worksheet", LXW_ROW_MAX));
    if (lastColumn > LXW_COL_MAX)
      return Fail(where, fmt::format("it reaches past the last column ({}) of a worksheet", LXW_COL_MAX));
    return true;
  }

  void ConvertTable(pugi::xml_node table) {
    fTableStyle = TextAttribute(table, "StyleID").value_or("");
    fDefaultColumnWidth = NumberAttribute(table, "DefaultColumnWidth");
    if (const auto height = NumberAttribute(table, "DefaultRowHeight"); height && *height > 0)
      worksheet_set_default_row(fTarget, *height, LXW_FALSE);

    long nextColumn = 1;
    long nextRow = 1;
    for (pugi::xml_node child : table.children()) {
      const std::string_view name = LocalName(child.name());
      if (name == "Column")
        nextColumn = ConvertColumn(child, Position(child, nextColumn));
      else if (name == "Row")
        nextRow = ConvertRow(child, Position(child, nextRow));
      if (!fError.empty()) return;
    }
    if (fDefaultColumnWidth) WidenUnsetColumns();
  }

  // Answers the index of the column after it and its span.
  long ConvertColumn(pugi::xml_node column, long index) {
    const long last = index + Extent(column, "Span");
    const std::string where = fmt::format("column {}", index);
    if (!InSheet(1, index, where) || !EndsInSheet(1, last, where)) return last + 1;
    const std::string styleId = TextAttribute(column, "StyleID").value_or("");
    const auto width = NumberAttribute(column, "Width");
    const double points = width.value_or(fDefaultColumnWidth.value_or(0));
    lxw_row_col_options options{};
    options.hidden = FlagAttribute(column, "Hidden");
    Check(worksheet_set_column_opt(fTarget, static_cast<lxw_col_t>(index - 1), static_cast<lxw_col_t>(last - 1),
                                   points > 0 ? ColumnWidthInCharacters(points) : LXW_DEF_COL_WIDTH,
                                   styleId.empty() ? nullptr : fStyles.Format(styleId), &options),
          where);
    fColumns.push_back({index, last, styleId});
    return last + 1;
  }

  // Every column without settings of its own gets the table's default width (the
  // library has no default of its own to set).
  void WidenUnsetColumns() {
    std::sort(fColumns.begin(), fColumns.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const double width = ColumnWidthInCharacters(*fDefaultColumnWidth);
    long next = 1;
    const auto widen = [&](long first, long last) {
      if (first <= last)
        Check(worksheet_set_column(fTarget, static_cast<lxw_col_t>(first - 1), static_cast<lxw_col_t>(last - 1), width,
                                   nullptr),
              "default column width");
    };
    for (const ColumnRun& run : fColumns) {
      widen(next, run.first - 1);
      next = std::max(next, run.last + 1);
    }
    widen(next, LXW_COL_MAX);
  }

  // Answers the index of the row after it and its span.
  long ConvertRow(pugi::xml_node row, long index) {
    const long last = index + Extent(row, "Span");
    const std::string where = fmt::format("row {}", index);
    if (!InSheet(index, 1, where) || !EndsInSheet(last, 1, where)) return last + 1;
    // The format wants rows in ascending order, which also lets merged areas that
    // end above this row be forgotten.
    if (index <= fLastRow) {
      Fail(where, "it does not come after the row before it");
      return last + 1;
    }
    fLastRow = last;
    std::erase_if(fOpenAreas, [index](const Area& area) { return area.lastRow < index; });
    const std::string styleId = TextAttribute(row, "StyleID").value_or("");
    const auto height = NumberAttribute(row, "Height");
    lxw_row_col_options options{};
    options.hidden = FlagAttribute(row, "Hidden");
    if (height || !styleId.empty() || options.hidden)
      for (long rowNo = index; rowNo <= last; ++rowNo)
        Check(worksheet_set_row_opt(fTarget, static_cast<lxw_row_t>(rowNo - 1),
                                    height && *height >= 0 ? *height : LXW_DEF_ROW_HEIGHT,
                                    styleId.empty() ? nullptr : fStyles.Format(styleId), &options),
              where);

    long nextColumn = 1;
    for (pugi::xml_node cell : row.children()) {
      if (LocalName(cell.name()) != "Cell") continue;
      const long column = Position(cell, nextColumn);
      nextColumn = ConvertCell(cell, index, column, styleId) + 1;
      if (!fError.empty()) break;
    }
    return last + 1;
  }

  std::string InheritedStyle(const std::string& rowStyle, long column) const {
    if (!rowStyle.empty()) return rowStyle;
    for (const ColumnRun& run : fColumns)
      if (run.first <= column && column <= run.last && !run.styleId.empty()) return run.styleId;
    return fTableStyle;
  }

  // Answers the last column the cell covers.
  long ConvertCell(pugi::xml_node cell, long row, long column, const std::string& rowStyle) {
    const long across = Extent(cell, "MergeAcross");
    const long down = Extent(cell, "MergeDown");
    const std::string where =
        column >= 1 ? "cell " + CellName(row, column) : fmt::format("row {}, cell {}", row, column);
    if (!InSheet(row, column, where) || !EndsInSheet(row + down, column + across, where)) return column + across;

    const pugi::xml_node data = ChildNamed(cell, "Data");
    const std::string type = TextAttribute(data, "Type").value_or("String");
    const std::string text = CellText(InnerText(data));
    const std::string styleId = TextAttribute(cell, "StyleID").value_or(InheritedStyle(rowStyle, column));
    lxw_format* format = fStyles.Format(styleId, text.find('\n') != std::string::npos);
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);

    if ((across > 0 || down > 0) &&
        (!Merge({row, column, row + down, column + across}, where) ||
         !Check(worksheet_merge_range(fTarget, r, c, static_cast<lxw_row_t>(row - 1 + down),
                                      static_cast<lxw_col_t>(column - 1 + across), "", format),
                where)))
      return column + across;
    if (const auto href = TextAttribute(cell, "HRef"); href && !href->empty()) {
      const auto tip = TextAttribute(cell, "HRefScreenTip");
      if (!Check(worksheet_write_url_opt(fTarget, r, c, XlsxLinkTarget(*href, fSheetNames).c_str(), format,
                                         text.c_str(), tip ? tip->c_str() : nullptr),
                 where))
        return column + across;
    }
    if (const pugi::xml_node comment = ChildNamed(cell, "Comment")) {
      std::string author = TextAttribute(comment, "Author").value_or("");
      lxw_comment_options options{};
      options.visible =
          FlagAttribute(comment, "ShowAlways") ? LXW_COMMENT_DISPLAY_VISIBLE : LXW_COMMENT_DISPLAY_DEFAULT;
      options.author = author.empty() ? nullptr : author.data();
      const std::string note = CellText(InnerText(ChildNamed(comment, "Data")));
      Check(worksheet_write_comment_opt(fTarget, r, c, note.c_str(), &options), where);
    }
    if (const auto formula = TextAttribute(cell, "Formula"); formula && !formula->empty()) {
      const std::string a1 = R1C1ToA1(*formula, row, column);
      const auto number = ParseNumber(text);
      Check(type == "Number" && number ? worksheet_write_formula_num(fTarget, r, c, a1.c_str(), format, *number)
                                       : worksheet_write_formula_str(fTarget, r, c, a1.c_str(), format, text.c_str()),
            where);
    } else {
      Check(WriteValue(r, c, type, text, format), where);
    }
    return column + across;
  }

  // The spreadsheet application repairs a workbook whose merged areas overlap by
  // dropping them, so the conversion refuses such a document instead.
  bool Merge(const Area& area, const std::string& where) {
    for (const Area& open : fOpenAreas)
      if (open.Overlaps(area))
        return Fail(where, fmt::format("its merged area {} overlaps the merged area {}", area.Name(), open.Name()));
    fOpenAreas.push_back(area);
    return true;
  }

  // A value the format names but that does not read as its type stays visible as text.
  lxw_error WriteValue(lxw_row_t r, lxw_col_t c, const std::string& type, const std::string& text, lxw_format* format) {
    if (type == "Number")
      if (const auto number = ParseNumber(text)) return worksheet_write_number(fTarget, r, c, *number, format);
    if (type == "Boolean" && (text == "0" || text == "1"))
      return worksheet_write_boolean(fTarget, r, c, text == "1", format);
    if (type == "DateTime")
      if (auto date = ParseDateTime(text)) return worksheet_write_datetime(fTarget, r, c, &*date, format);
    if (text.empty()) return worksheet_write_blank(fTarget, r, c, format);
    return worksheet_write_string(fTarget, r, c, text.c_str(), format);
  }

  pugi::xml_node fSource;
  lxw_worksheet* fTarget;
  XlsxStyles& fStyles;
  const XlsxSheetNames& fSheetNames;
  std::string fTableStyle;
  std::optional<double> fDefaultColumnWidth;
  std::vector<ColumnRun> fColumns;
  long fLastRow = 0;
  std::vector<Area> fOpenAreas;  // merged areas reaching the current row or below it
  std::string fError;
};

// A sheet name as a reference writes it: in quotes, its own quotes doubled.
std::string QuotedSheetName(const std::string& name) {
  std::string quoted = "'";
  for (const char c : name) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

std::string UnquotedSheetName(std::string_view text) {
  if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return std::string(text);
  std::string name;
  text = text.substr(1, text.size() - 2);
  for (size_t i = 0; i < text.size(); ++i) {
    name += text[i];
    if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') ++i;
  }
  return name;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string XlsxErrorText(lxw_error error) {
  std::string text = lxw_strerror(error);
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

bool ConvertWorksheet(pugi::xml_node source, lxw_worksheet* target, XlsxStyles& styles,
                      const XlsxSheetNames& sheetNames, std::string& error) {
  return WorksheetConverter(source, target, styles, sheetNames).Run(error);
}

std::string XlsxLinkTarget(const std::string& href, const XlsxSheetNames& sheetNames) {
  if (!href.starts_with('#')) {
    const bool hasScheme = href.find("://") != std::string::npos || href.starts_with("mailto:");
    return hasScheme ? href : "external:" + href;
  }
  const std::string location = href.substr(1);
  const auto bang = location.rfind('!');
  if (bang == std::string::npos) return "internal:" + location;  // a defined name
  const std::string sheet = UnquotedSheetName(std::string_view(location).substr(0, bang));
  // Sheet names in references ignore case, as the spreadsheet application does.
  const auto sameName = [&](const auto& entry) {
    return std::ranges::equal(entry.first, sheet, [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
  };
  auto found = sheetNames.find(sheet);
  if (found == sheetNames.end()) found = std::ranges::find_if(sheetNames, sameName);
  const std::string& target = found != sheetNames.end() ? found->second : sheet;
  return "internal:" + QuotedSheetName(target) + location.substr(bang);
}

}  // namespace vantorel
