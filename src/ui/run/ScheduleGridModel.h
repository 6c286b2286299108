#pragma once
// One timetable grid of the schedules window as an item model: the composed grid of the core, its
// heading cells, the cells lit up with the current one (all sessions of the same assignment), and
// the shading of the cells where a chosen remaining lesson could go, with the reasons elsewhere.
#include <QAbstractTableModel>
#include <QColor>

#include "engine/WhyNotHere.h"
#include "reports/ScheduleGrids.h"

namespace vantorel {

// Item data role of a cell's verdict for the chosen remaining lesson: kNoVerdict when none is
// shown, kPlaceable, kPlaceableWithWarnings or kRefused. The reasons or warnings are the tool tip.
inline constexpr int kPlaceVerdictRole = Qt::UserRole + 110;
enum TPlaceVerdict { kRefused = -1, kNoVerdict = 0, kPlaceable = 1, kPlaceableWithWarnings = 2 };
inline const QColor kPlaceableColour{198, 239, 206};
inline const QColor kPlaceableWithWarningsColour{255, 235, 156};
// A room's period when it cannot be used.
inline const QColor kUnavailableColour{215, 215, 215};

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
  // Where the chosen remaining lesson could go; an empty week shows no verdicts.
  void SetVerdicts(TWhyNotHere week);
  const TWhyNotHere& Verdicts() const { return fVerdicts; }
  // The verdict of a cell, nullptr for headings and when none is shown.
  const TCellVerdict* Verdict(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : fGrid.rows; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : fGrid.columns; }
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  TScheduleGrid fGrid;
  TWhyNotHere fVerdicts;
  int fCurrentRow = -1;
  int fCurrentColumn = -1;
};

}  // namespace vantorel
