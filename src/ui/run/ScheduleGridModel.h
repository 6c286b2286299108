#pragma once
// One timetable grid of the schedules window as an item model: the composed grid of the core, its
// heading cells, and the cells lit up with the current one (all sessions of the same assignment).
#include <QAbstractTableModel>

#include "reports/ScheduleGrids.h"

namespace vantorel {

class ScheduleGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Takes a newly composed grid; the view keeps its place when the shape is the same.
  void SetGrid(TScheduleGrid grid);
  const TScheduleGrid& Grid() const { return fGrid; }
  const TScheduleCell* Cell(const QModelIndex& index) const;
  // The current cell, whose links light up.
  void SetCurrent(int row, int column);
  QModelIndex Current() const { return index(fCurrentRow, fCurrentColumn); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : fGrid.rows; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : fGrid.columns; }
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  TScheduleGrid fGrid;
  int fCurrentRow = -1;
  int fCurrentColumn = -1;
};

}  // namespace vantorel
