/*
 * Lists the records of a TGeneralDataForm as table rows, asking the form for counts, cell text and
 * column headings; fLive gates every read, so before Refresh and after Detach the model reports no
 * rows or columns and touches nothing of the form.
 */
#include "ui/data/DataGridModel.h"

#include "ui/data/GeneralDataForm.h"

namespace vantorel {

DataGridModel::DataGridModel(TGeneralDataForm& form) : QAbstractTableModel(&form), fForm(form) {}

int DataGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !fLive) return 0;
  // Example: three records with a new-record row give four rows, and row 3 is the new one.
  return fForm.RecordCount() + (fForm.HasNewRow() ? 1 : 0);
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !fLive ? 0 : fForm.ColumnCount();
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole || !fLive) return {};
  if (index.row() < fForm.RecordCount()) return fForm.CellText(index.row(), index.column());
  // Rows at or past RecordCount are the new-record row, captioned in its first column only.
  return index.column() == 0 ? QStringLiteral("جديد") : QString();
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!fLive || orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= fForm.ColumnCount())
    return {};
  return fForm.ColumnAt(section).heading;
}

void DataGridModel::Refresh() {
  beginResetModel();
  fLive = true;
  endResetModel();
}

void DataGridModel::Detach() {
  beginResetModel();
  fLive = false;
  endResetModel();
}

}  // namespace vantorel
