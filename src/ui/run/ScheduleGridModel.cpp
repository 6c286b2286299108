/*
 * Presents a TScheduleGrid to a table view together with a TWhyNotHere week of verdicts for the
 * chosen lesson. SetGrid resets the model only when the row or column count changes, and otherwise
 * signals every cell as changed, so the view keeps its scroll position and selection. SetCurrent
 * and SetVerdicts also signal the whole grid, naming only the roles they affect. Verdicts are
 * found by a cell's day and period, not by its row and column.
 */
#include "ui/run/ScheduleGridModel.h"

#include <QColor>

#include "reports/SpokenCell.h"
#include "ui/shell/GridLook.h"

namespace vantorel {

void ScheduleGridModel::SetGrid(TScheduleGrid grid) {
  const bool sameShape = grid.rows == fGrid.rows && grid.columns == fGrid.columns;
  // A reset makes the view drop its scroll position and selection, so it is used only when the
  // shape differs.
  if (!sameShape) beginResetModel();
  fGrid = std::move(grid);
  if (!sameShape) {
    endResetModel();
  } else if (fGrid.rows > 0 && fGrid.columns > 0) {
    emit dataChanged(index(0, 0), index(fGrid.rows - 1, fGrid.columns - 1));
  }
}

const TScheduleCell* ScheduleGridModel::Cell(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= fGrid.rows || index.column() >= fGrid.columns) return nullptr;
  return &fGrid.At(index.row(), index.column());
}

void ScheduleGridModel::SetCurrent(int row, int column) {
  fCurrentRow = row;
  fCurrentColumn = column;
  // All cells are signalled because the cells linked with the current one can lie anywhere in the
  // grid.
  if (fGrid.rows > 0 && fGrid.columns > 0)
    emit dataChanged(index(0, 0), index(fGrid.rows - 1, fGrid.columns - 1), {kLinkedCellRole});
}

void ScheduleGridModel::SetVerdicts(TWhyNotHere week) {
  fVerdicts = std::move(week);
  if (fGrid.rows > 0 && fGrid.columns > 0)
    emit dataChanged(index(0, 0), index(fGrid.rows - 1, fGrid.columns - 1),
                     {kPlaceVerdictRole, Qt::BackgroundRole, Qt::ToolTipRole});
}

const TCellVerdict* ScheduleGridModel::Verdict(const QModelIndex& index) const {
  const TScheduleCell* cell = Cell(index);
  // Heading cells, an empty week and day or period numbers outside the week all give no verdict.
  if (cell == nullptr || cell->heading || fVerdicts.Empty() || cell->day < 1 || cell->day > fVerdicts.days ||
      cell->period < 1 || cell->period > fVerdicts.periods)
    return nullptr;
  return &fVerdicts.At(cell->day, cell->period);
}

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
  const TScheduleCell* cell = Cell(index);
  if (cell == nullptr) return {};
  switch (role) {
    // The detail (a lesson's room) is a second line; the grid draws each line.
    case Qt::DisplayRole:
      return QString::fromStdString(cell->detail.empty() ? cell->text : cell->text + "\n" + cell->detail);
    case Qt::AccessibleTextRole: return QString::fromStdString(SpokenCellText(*cell));
    case Qt::ForegroundRole: return cell->Alarm() ? QVariant(QColor(Qt::red)) : QVariant();
    case kHeadingCellRole: return cell->heading;
    case kLinkedCellRole: {
      // Before any SetCurrent call the current position is (-1, -1), its index is invalid, and no
      // cell is lit.
      const TScheduleCell* current = Cell(this->index(fCurrentRow, fCurrentColumn));
      return current != nullptr && !cell->heading && cell->LinkedWith(*current);
    }
    case kPlaceVerdictRole: {
      const TCellVerdict* verdict = Verdict(index);
      if (verdict == nullptr) return kNoVerdict;
      if (!verdict->placeable) return kRefused;
      // A placeable verdict whose text is empty has no warnings.
      return verdict->text.empty() ? kPlaceable : kPlaceableWithWarnings;
    }
    case Qt::BackgroundRole: {
      const TCellVerdict* verdict = Verdict(index);
      // The unavailable grey shows only where no verdict is shown, so verdict shading takes its
      // place.
      if (verdict == nullptr && cell->unavailable) return kUnavailableColour;
      if (verdict == nullptr || !verdict->placeable) return {};
      return verdict->text.empty() ? kPlaceableColour : kPlaceableWithWarningsColour;
    }
    case Qt::ToolTipRole: {
      const TCellVerdict* verdict = Verdict(index);
      if (verdict == nullptr || verdict->text.empty()) return {};
      // The "\r" characters are removed so the tool tip keeps plain line breaks.
      return QString::fromStdString(verdict->text).remove(QLatin1Char('\r')).trimmed();
    }
    default: return {};
  }
}

}  // namespace vantorel
