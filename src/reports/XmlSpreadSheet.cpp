/*
 * An in-memory model of an XML spreadsheet. A workbook owns its styles and worksheets, a
 * worksheet's table owns rows and columns kept in ascending index order, and a row owns its cells.
 * Lookups create missing rows, columns and cells on demand, and a cell lookup that falls inside a
 * cell's merged span returns that cell. Sheet names have forbidden characters swapped for
 * look-alikes and are kept distinct ignoring ASCII case. Every item is held by unique_ptr, so
 * references handed out stay valid as the lists grow.
 */
#include "reports/XmlSpreadSheet.h"

#include "base/InternalError.h"
#include "reports/XmlText.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace vantorel {

namespace {

// The characters a sheet name may not hold, each with the look-alike that
// takes its place, so the name still reads the same.
constexpr std::pair<char, std::string_view> kSheetNameSubstitutes[] = {
    {'/', "\u2044"}, {'\\', "\uFF3C"}, {':', "\uFE55"}, {'?', "\uFF1F"},
    {'*', "\u2217"}, {'[', "\uFF3B"},  {']', "\uFF3D"},
};

// Bytes are checked one by one; bytes of multi-byte UTF-8 characters never equal these ASCII
// characters, so non-ASCII text passes unchanged.
std::string SubstituteSheetNameChars(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  for (const char c : name) {
    const auto* substitute = std::find_if(std::begin(kSheetNameSubstitutes), std::end(kSheetNameSubstitutes),
                                          [c](const auto& entry) { return entry.first == c; });
    if (substitute != std::end(kSheetNameSubstitutes))
      result += substitute->second;
    else
      result += c;
  }
  return result;
}

// Only A to Z change; other bytes, including those of non-ASCII letters, compare exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameTextIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Texts of different lengths are never equal.
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Find-or-create by exact index in a list kept ascending by index.
template <typename Item>
Item& FindOrInsert(std::vector<std::unique_ptr<Item>>& list, int index, auto create) {
  // Example: indices 1, 3, 7 and index 5: the search stops at 7, finds no match, and the new item
  // goes in before 7. create is called only when nothing matches.
  const auto at = std::ranges::lower_bound(list, index, {}, [](const auto& item) { return item->Index(); });
  if (at != list.end() && (*at)->Index() == index) return **at;
  return **list.insert(at, create());
}

}  // namespace

// --- styles ---------------------------------------------------------------

void TInterior::clear() {
  Color.clear();
  Pattern.clear();
}

TStyle::TStyle(std::string aId, std::string aName) : Id(std::move(aId)), Name(std::move(aName)) {}

// Appends one border for each of the four sides; calling it twice adds eight.
void TStyle::AddBorders(enumBorderLineStyle aLineStyle, int aWeight) {
  for (const auto position :
       {enumBorderPosition::left, enumBorderPosition::top, enumBorderPosition::right, enumBorderPosition::bottom})
    Borders.push_back({position, aLineStyle, aWeight});
}

void TStyle::copyFrom(const TStyle& aStyle) {
  Alignment.copyFrom(aStyle.Alignment);
  // Borders are appended to this style's list, not put in place of it.
  aStyle.copyBordersTo(Borders);
  Font.copyFrom(aStyle.Font);
  Interior.copyFrom(aStyle.Interior);
}

void TStyle::copyBordersTo(std::vector<TBorder>& aBorderList) const {
  // A copy first: aBorderList may be this style's own list.
  const std::vector<TBorder> copies = Borders;
  aBorderList.insert(aBorderList.end(), copies.begin(), copies.end());
}

// --- cells and rows ---------------------------------------------------------

int TData::NumOfLines() const { return XmlTextLineCount(DataValue); }

void TCell::setText(std::string aText) {
  Data.DataValue = std::move(aText);
  Data.DataType = "String";
}

void TCell::setNumber(int aNumber) {
  Data.DataValue = std::to_string(aNumber);
  Data.DataType = "Number";
}

int TCell::Number() const {
  const std::string& text = Data.DataValue;
  int value = 0;
  // The whole text must be the number: "12" passes, while "12a", "" and text with a leading '+' or
  // space raise.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    RaiseInternal("P_error: the cell holds no whole number in TCell.Number.");
  return value;
}

TCell& TRow::getCell(int cellIndex) {
  if (cellIndex < 1) RaiseInternal("P_error: cell index < 1 in TRow.GetCell.");
  // Only the nearest cell at or before the index is checked for a span covering it.
  const auto after = std::ranges::upper_bound(fCells, cellIndex, {}, [](const auto& cell) { return cell->Index(); });
  if (after != fCells.begin()) {
    TCell& before = **std::prev(after);
    // Example: a cell at 3 with MergeAcross 2 covers 3 to 5, so getCell(4) returns it, while
    // getCell(6) inserts a new cell.
    if (cellIndex <= before.Index() + before.MergeAcross) return before;
  }
  return **fCells.insert(after, std::make_unique<TCell>(cellIndex));
}

int TRow::MaxNumOfLines() const {
  int lines = 0;
  // A row without cells counts zero lines.
  for (const auto& cell : fCells) lines = std::max(lines, cell->Data.NumOfLines());
  return lines;
}

void TRow::removeCells(int firstIndex, int lastIndex, const TCell* keep) {
  std::erase_if(fCells, [&](const auto& cell) {
    // keep survives even inside the range, so a merged cell can clear the cells it now covers.
    return cell.get() != keep && cell->Index() >= firstIndex && cell->Index() <= lastIndex;
  });
}

// --- table ------------------------------------------------------------------

TRow& TTable::getRow(int rowIndex) {
  // Rows are 1-based.
  if (rowIndex < 1) RaiseInternal("P_error: row index < 1 in TTable.GetRow.");
  return FindOrInsert(fRows, rowIndex, [rowIndex] { return std::make_unique<TRow>(rowIndex); });
}

TColumn& TTable::getColumn(int colIndex) {
  if (colIndex < 1) RaiseInternal("P_error: column index < 1 in TTable.GetColumn.");
  // A new column starts with width 0.
  return FindOrInsert(fColumns, colIndex, [colIndex] { return std::make_unique<TColumn>(colIndex, 0); });
}

TRow* TTable::findRow(int rowIndex) {
  // Unlike getRow, this never creates a row and gives nullptr when none has the index.
  const auto at = std::ranges::lower_bound(fRows, rowIndex, {}, [](const auto& row) { return row->Index(); });
  return at != fRows.end() && (*at)->Index() == rowIndex ? at->get() : nullptr;
}

const TCell* TTable::cellCovering(int rowNo, int colNo) const {
  for (const auto& row : fRows) {
    // Rows are kept ascending, so no later row can cover rowNo.
    if (row->Index() > rowNo) break;
    for (const auto& cell : row->Cells())
      if (cell->Index() <= colNo && colNo <= cell->Index() + cell->MergeAcross &&
          rowNo <= row->Index() + cell->MergeDown)
        return cell.get();
  }
  return nullptr;
}

int TTable::ExpandedColumnCount() const {
  // At least 1, even for an empty table.
  int count = 1;
  for (const auto& row : fRows)
    if (!row->Cells().empty()) count = std::max(count, row->Cells().back()->Index() + row->Cells().back()->MergeAcross);
  // A column reaches its index plus its span.
  for (const auto& column : fColumns) count = std::max(count, column->Index() + column->Span);
  return count;
}

int TTable::ExpandedRowCount() const {
  // The last row's index, or 1 with no rows, extended by any cell merged down past it.
  int count = fRows.empty() ? 1 : fRows.back()->Index();
  for (const auto& row : fRows)
    for (const auto& cell : row->Cells()) count = std::max(count, row->Index() + cell->MergeDown);
  return count;
}

// --- worksheets and workbook --------------------------------------------------

TWorksheet::TWorksheet(std::string_view aName) : fName(SubstituteSheetNameChars(aName)) { getCell(1, 1).setText(""); }

TStyle& TWorkBook::AddStyle(std::string aId, std::string aName) {
  // The style is held by unique_ptr, so the returned reference stays valid when more styles are
  // added.
  return *fStyles.emplace_back(std::make_unique<TStyle>(std::move(aId), std::move(aName)));
}

TWorksheet& TWorkBook::AddWorksheet(std::string_view aName) { return InsertWorksheet(WorksheetCount(), aName); }

TWorksheet& TWorkBook::InsertWorksheet(int anIndex, std::string_view aName) {
  // anIndex may equal the count, which appends.
  if (anIndex < 0 || anIndex > WorksheetCount())
    RaiseInternal("WorksheetIndex=" + std::to_string(anIndex) + " out of range");
  // Spreadsheets tell sheets apart by name, ignoring case; a name taken already (a grade named like
  // one of the fixed sheets) gets a number, so that every link leads to the sheet it means.
  const std::string wanted = SubstituteSheetNameChars(aName);
  std::string name = wanted;
  // Example: with a sheet named Sheet present, Sheet becomes Sheet (2), then Sheet (3) when that
  // is taken too; names are compared ignoring ASCII case.
  for (int copy = 2; getWorksheetByName(name) != nullptr; ++copy) name = wanted + " (" + std::to_string(copy) + ")";
  // The constructor swaps the characters again, which leaves this name unchanged, since neither
  // the look-alikes nor the added number hold any character that gets swapped.
  return **fWorksheets.insert(fWorksheets.begin() + anIndex, std::make_unique<TWorksheet>(name));
}

TStyle& TWorkBook::getStyle(int index) {
  // Styles and worksheets are 0-based, unlike rows, columns and cells.
  if (index < 0 || index >= StyleCount()) RaiseInternal("Style index=" + std::to_string(index) + " out of range");
  return *fStyles[static_cast<size_t>(index)];
}

TWorksheet& TWorkBook::getWorksheet(int index) {
  if (index < 0 || index >= WorksheetCount())
    RaiseInternal("WorksheetIndex=" + std::to_string(index) + " out of range");
  return *fWorksheets[static_cast<size_t>(index)];
}

TWorksheet* TWorkBook::getWorksheetByName(std::string_view aName) {
  // The asked name is swapped the same way, so a name with '/' finds the sheet stored with its
  // look-alike.
  const std::string wanted = SubstituteSheetNameChars(aName);
  for (const auto& sheet : fWorksheets)
    if (SameTextIgnoringAsciiCase(sheet->Name(), wanted)) return sheet.get();
  return nullptr;
}

}  // namespace vantorel
