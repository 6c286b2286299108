/*
 * Implements TRange, a rectangle on one worksheet: select puts the corners in order, Merge turns
 * the rectangle into one cell spanning it, and the setters change the cells that start inside it.
 * Fill runs these in that order, so after Merge the merged cell is the only cell starting inside
 * the range, and the three setters reach just that cell.
 */
#include "reports/XmlSpreadSheet.h"

#include "base/InternalError.h"

#include <algorithm>

namespace vantorel {

void TRange::select(int row1, int col1, int row2, int col2) {
  FirstRowNo = std::min(row1, row2);
  LastRowNo = std::max(row1, row2);
  FirstColNo = std::min(col1, col2);
  LastColNo = std::max(col1, col2);
}

void TRange::Merge() {
  TTable& table = Worksheet.Table;
  for (int rowNo = FirstRowNo; rowNo <= LastRowNo; ++rowNo) table.getRow(rowNo);
  TCell& merged = table.getRow(FirstRowNo).getCell(FirstColNo);
  // Reshaping a merged cell from inside would silently move its text.
  if (merged.Index() != FirstColNo) RaiseInternal("P_error: the range starts inside a merged cell in TRange.Merge.");
  // Spans count the extra columns and rows: a range of columns 2..4 and rows 5..6 gives
  // MergeAcross 2 and MergeDown 1.
  merged.MergeAcross = LastColNo - FirstColNo;
  merged.MergeDown = LastRowNo - FirstRowNo;
  // Cells left under the merged one would overlap it, and the spreadsheet
  // application refuses a row whose cells overlap.
  for (int rowNo = FirstRowNo; rowNo <= LastRowNo; ++rowNo)
    table.getRow(rowNo).removeCells(FirstColNo, LastColNo, &merged);
}

template <typename Change>
void TRange::forExistingCells(Change change) {
  for (int rowNo = FirstRowNo; rowNo <= LastRowNo; ++rowNo) {
    TRow* row = Worksheet.Table.findRow(rowNo);
    if (row == nullptr) continue;
    // Cells are matched by their starting index, so a merged cell that starts left of the range
    // but covers part of it is left unchanged.
    for (const auto& cell : row->Cells())
      if (cell->Index() >= FirstColNo && cell->Index() <= LastColNo) change(*cell);
  }
}

void TRange::SetText(const std::string& aText) {
  forExistingCells([&](TCell& cell) { cell.setText(aText); });
}

void TRange::setStyleID(const std::string& aStyleID) {
  forExistingCells([&](TCell& cell) { cell.StyleID = aStyleID; });
}

void TRange::setHRef(const std::string& aHRef) {
  forExistingCells([&](TCell& cell) { cell.HRef = aHRef; });
}

void TRange::IncludeEmptyCells() {
  for (int rowNo = FirstRowNo; rowNo <= LastRowNo; ++rowNo)
    for (int colNo = FirstColNo; colNo <= LastColNo; ++colNo)
      if (Worksheet.Table.cellCovering(rowNo, colNo) == nullptr) Worksheet.getCell(rowNo, colNo);
}

void TRange::Fill(int row1, int col1, int row2, int col2, const std::string& aText, const TStyle& aStyle,
                  const std::string& aHRef) {
  select(row1, col1, row2, col2);
  Merge();
  SetText(aText);
  setStyleID(aStyle.Id);
  setHRef(aHRef);
}

}  // namespace vantorel
