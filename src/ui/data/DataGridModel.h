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

  // The records changed: read them all again. Until the first call the grid is empty, because the
  // window that answers for the records is still being built.
  void Refresh();
  // The window is going: read nothing more from it.
  void Detach();

 private:
  TGeneralDataForm& fForm;
  bool fLive = false;
};

}  // namespace vantorel
