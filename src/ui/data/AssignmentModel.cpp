/*
 * Shows a TAssignmentMatrix as a flat Qt table whose first two rows and four columns are headings.
 * Subtracting kFixedRows and kFixedColumns turns a table position into a matrix position, and a
 * negative result means a heading. Refresh rebuilds fMatrix in the order fOrder, data answers
 * display text, the heading flag and the totals' compare values, and SetCurrent only records which
 * headings carry the markers that data adds.
 */
#include "ui/data/AssignmentModel.h"

#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void AssignmentModel::Refresh() {
  // A reset is announced only when the row or column count changed, and beginResetModel has to
  // come before the move into fMatrix so views drop indexes into the old shape; with the same
  // shape, one dataChanged over the whole table is enough.
  TAssignmentMatrix matrix = ComposeAssignmentMatrix(fOrder);
  const bool sameShape = matrix.RowCount() == fMatrix.RowCount() && matrix.ColumnCount() == fMatrix.ColumnCount();
  if (!sameShape) beginResetModel();
  fMatrix = std::move(matrix);
  if (!sameShape) {
    endResetModel();
  } else if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

tSpecial* AssignmentModel::LinkOf(int row) const {
  // Example: row 5 gives r = 3 and the link fMatrix.rows[3]; row 1 gives r = -1 and nullptr, as
  // does any row past the last link.
  const int r = row - kFixedRows;
  return r >= 0 && r < fMatrix.RowCount() ? fMatrix.rows[static_cast<size_t>(r)] : nullptr;
}

tSection* AssignmentModel::SectionOf(int column) const {
  const int c = column - kFixedColumns;
  return c >= 0 && c < fMatrix.ColumnCount() ? fMatrix.columns[static_cast<size_t>(c)] : nullptr;
}

tElement* AssignmentModel::ElementAt(const QModelIndex& index) const {
  // IsCell rules out headings and invalid indexes, and the counts rule out positions past the
  // matrix.
  if (!IsCell(index) || index.row() >= rowCount() || index.column() >= columnCount()) return nullptr;
  return fMatrix.At(index.row() - kFixedRows, index.column() - kFixedColumns);
}

void AssignmentModel::SetCurrent(const QModelIndex& index) {
  const int oldRow = fCurrentRow;
  const int oldColumn = fCurrentColumn;
  fCurrentRow = IsCell(index) ? index.row() : -1;
  fCurrentColumn = IsCell(index) ? index.column() : -1;
  // Only the four headings that gain or lose a marker change.
  for (const int row : {oldRow, fCurrentRow})
    if (row >= 0) emit dataChanged(this->index(row, 0), this->index(row, 0));
  for (const int column : {oldColumn, fCurrentColumn})
    if (column >= 0) emit dataChanged(this->index(0, column), this->index(0, column));
}

int AssignmentModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fMatrix.RowCount() + kFixedRows;
}

int AssignmentModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fMatrix.ColumnCount() + kFixedColumns;
}

QString AssignmentModel::Heading(int row, int column) const {
  const int r = row - kFixedRows;
  const int c = column - kFixedColumns;
  // In the corner block, heading row 1 holds the captions of the four heading columns, and heading
  // row 0 has a caption only in column 3, above the section codes.
  if (r < 0 && c < 0) {
    if (row == 1) {
      static const QString kCaptions[] = {QStringLiteral("الرقم"), QStringLiteral("المعلم"), QStringLiteral("المادة"),
                                          QStringLiteral("المجموع")};
      return kCaptions[column];
    }
    return column == 3 ? QStringLiteral("الشعبة") : QString();
  }
  if (r < 0) {
    // Above the sections, row 1 shows the section's total and row 0 its code.
    if (row == 1) return QString::number(fMatrix.columnTotals[static_cast<size_t>(c)]);
    return Text(fMatrix.columns[static_cast<size_t>(c)]->code());
  }
  const tSpecial* link = fMatrix.rows[static_cast<size_t>(r)];
  switch (column) {
    // The number shown is the teacher's ndx plus one, so ndx 0 shows 1; a link without a teacher
    // or subject leaves that heading empty.
    case 0: return link->Teacher() != nullptr ? QString::number(link->Teacher()->ndx() + 1) : QString();
    case 1: return link->Teacher() != nullptr ? Text(link->Teacher()->name()) : QString();
    case 2: return link->Subject() != nullptr ? Text(link->Subject()->name()) : QString();
    // Column 3, the last heading column, shows the link's row total.
    default: return QString::number(fMatrix.rowTotals[static_cast<size_t>(r)]);
  }
}

QVariant AssignmentModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const int row = index.row();
  const int column = index.column();
  const bool cell = IsCell(index);
  switch (role) {
    case kHeadingCellRole: return !cell;
    case kCompareDataRole:
      // Compare values exist only where totals are shown, in column 3 of link rows and row 1 of
      // section columns; every other position answers 0.
      if (column == 3 && row >= kFixedRows) return fMatrix.rowCompare[static_cast<size_t>(row - kFixedRows)];
      if (row == 1 && column >= kFixedColumns)
        return fMatrix.columnCompare[static_cast<size_t>(column - kFixedColumns)];
      return 0;
    case Qt::DisplayRole: break;
    default: return {};
  }
  if (cell) return Text(fMatrix.Text(row - kFixedRows, column - kFixedColumns));
  const QString text = Heading(row, column);
  // Example: with the current cell at (4, 6), position (4, 0) shows the teacher number and
  // position (0, 6) the section code, each between the markers.
  const bool marked = (column == 0 && row == fCurrentRow && row >= kFixedRows) ||
                      (row == 0 && column == fCurrentColumn && column >= kFixedColumns);
  return marked ? QStringLiteral("< ") + text + QStringLiteral(" >") : text;
}

}  // namespace vantorel
