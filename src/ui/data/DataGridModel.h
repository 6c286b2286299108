#pragma once
// The grid of a list-and-fields window: one row per record, read from the window, and the
// new-record row "جديد" at the end where the window adds records.
#include <QAbstractTableModel>

namespace vantorel {

class TGeneralDataForm;

class DataGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataGridModel(TGeneralDataForm& form);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The records changed: read them all again.
  void Refresh();

 private:
  TGeneralDataForm& fForm;
};

}  // namespace vantorel
