#pragma once
// The grid of "توزيع المعلمين على الشُعب" over the core's assignment matrix: four heading columns
// (number, teacher, subject, total) and two heading rows (section code, total) around one cell per
// teacher-subject link and section. Totals are coloured through kCompareDataRole; the current
// cell's row and column headings are shown between "< " and " >".
#include <QAbstractTableModel>

#include "model/AssignmentMatrix.h"

namespace vantorel {

class AssignmentModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kFixedRows = 2;
  static constexpr int kFixedColumns = 4;

  using QAbstractTableModel::QAbstractTableModel;

  // Composes the matrix again; the view keeps its place when the shape is the same.
  void Refresh();
  // The order of the rows from the next Refresh on.
  void SetOrder(TLinkOrder order) { fOrder = order; }
  const TAssignmentMatrix& Matrix() const { return fMatrix; }
  // The link of a row and the section of a column; nothing in the headings.
  tSpecial* LinkOf(int row) const;
  tSection* SectionOf(int column) const;
  tElement* ElementAt(const QModelIndex& index) const;
  static bool IsCell(const QModelIndex& index) {
    return index.isValid() && index.row() >= kFixedRows && index.column() >= kFixedColumns;
  }
  // The cell whose headings carry the markers; an invalid index for none.
  void SetCurrent(const QModelIndex& index);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QString Heading(int row, int column) const;

  TAssignmentMatrix fMatrix;
  TLinkOrder fOrder = TLinkOrder::List;
  int fCurrentRow = -1;
  int fCurrentColumn = -1;
};

}  // namespace vantorel
