#pragma once
// Keeps a matrix grid's heading rows and columns in place while its cells scroll, as a grid with
// fixed rows and columns does: three views over the same model lie over the grid's viewport (the
// heading rows, the heading columns and their corner), follow its scrolling and its column widths,
// and take no clicks, since headings are not cells to choose.
#include <QObject>

class QTableView;

namespace vantorel {

class FrozenHeadings : public QObject {
  Q_OBJECT
 public:
  // grid keeps its model; `rows` heading rows and `columns` heading columns are frozen.
  FrozenHeadings(QTableView& grid, int rows, int columns);

  // The grid scrolls so that the cell is not hidden under the headings.
  void ScrollTo(int row, int column);
  // Lays the headings over the grid again (after the model or the column widths changed).
  void Update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* MakeOverlay();

  QTableView& fGrid;
  int fRows;
  int fColumns;
  QTableView* fTop;
  QTableView* fSide;
  QTableView* fCorner;
};

}  // namespace vantorel
