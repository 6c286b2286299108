/*
 * Keeps the heading rows and columns of a QTableView in view by laying three borderless views of
 * the same model over the grid's viewport. The constructor ties the grid's scroll bars, section
 * resizes, model resets and resize events to Update, which copies every row height and column
 * width to the overlays, places them and raises them above the cells. The overlays have no scroll
 * bars shown; their scroll values are set from the grid's. ScrollTo corrects the grid's scrolling
 * so a chosen cell does not end beneath them.
 */
#include "ui/data/FrozenHeadings.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "ui/shell/GridLook.h"

namespace vantorel {

FrozenHeadings::FrozenHeadings(QTableView& grid, int rows, int columns)
    : QObject(&grid), fGrid(grid), fRows(rows), fColumns(columns) {
  fTop = MakeOverlay();
  fSide = MakeOverlay();
  fCorner = MakeOverlay();
  // The grid scrolls by whole cells, so the headings cover whole cells too.
  fGrid.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  fGrid.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // fTop follows only horizontal scrolling and fSide only vertical; fCorner never scrolls, so it
  // keeps showing the first rows and columns.
  connect(fGrid.horizontalScrollBar(), &QScrollBar::valueChanged, fTop->horizontalScrollBar(), &QScrollBar::setValue);
  connect(fGrid.verticalScrollBar(), &QScrollBar::valueChanged, fSide->verticalScrollBar(), &QScrollBar::setValue);
  connect(fGrid.horizontalHeader(), &QHeaderView::sectionResized, this, &FrozenHeadings::Update);
  connect(fGrid.verticalHeader(), &QHeaderView::sectionResized, this, &FrozenHeadings::Update);
  connect(fGrid.model(), &QAbstractItemModel::modelReset, this, &FrozenHeadings::Update);
  // The grid brings a cell chosen by the keys into view, but may leave it under the headings.
  connect(fGrid.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid()) ScrollTo(current.row(), current.column());
  });
  fGrid.installEventFilter(this);
  Update();
}

QTableView* FrozenHeadings::MakeOverlay() {
  auto* view = new QTableView(&fGrid);
  ApplyGridLook(*view);
  view->setModel(fGrid.model());
  view->setFocusPolicy(Qt::NoFocus);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  view->setFrameShape(QFrame::NoFrame);
  // Clicks fall through to the grid underneath, where cells are chosen.
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The default sizes are copied so rows and columns that Update never sized match the grid.
  view->verticalHeader()->setDefaultSectionSize(fGrid.verticalHeader()->defaultSectionSize());
  view->horizontalHeader()->setDefaultSectionSize(fGrid.horizontalHeader()->defaultSectionSize());
  return view;
}

void FrozenHeadings::Update() {
  const QAbstractItemModel* model = fGrid.model();
  // Clamped to the model, so a model with no rows hides fTop and the corner instead of sizing them
  // for rows that do not exist.
  const int rows = std::min(fRows, model->rowCount());
  const int columns = std::min(fColumns, model->columnCount());
  int width = 0;
  int height = 0;
  for (int c = 0; c < model->columnCount(); ++c) {
    // All sections are copied, not just the heading ones, because fTop scrolls across every column
    // and fSide down every row, and their cells must line up with the grid's.
    for (QTableView* view : {fTop, fSide, fCorner}) view->setColumnWidth(c, fGrid.columnWidth(c));
    if (c < columns) width += fGrid.columnWidth(c);
  }
  for (int r = 0; r < model->rowCount(); ++r) {
    for (QTableView* view : {fTop, fSide, fCorner}) view->setRowHeight(r, fGrid.rowHeight(r));
    if (r < rows) height += fGrid.rowHeight(r);
  }
  const QRect port = fGrid.viewport()->geometry();
  // Capped at the viewport, so headings larger than the window do not spill past it.
  width = std::min(width, port.width());
  height = std::min(height, port.height());
  // The heading columns start where the grid's first column does: on the right, right to left.
  const bool rightToLeft = fGrid.layoutDirection() == Qt::RightToLeft;
  // Example: a viewport from x 0 to 599 and headings 200 wide give sideX 400.
  const int sideX = rightToLeft ? port.right() - width + 1 : port.left();
  fTop->setGeometry(port.left(), port.top(), port.width(), height);
  fSide->setGeometry(sideX, port.top(), width, port.height());
  fCorner->setGeometry(sideX, port.top(), width, height);
  fTop->setVisible(rows > 0);
  fSide->setVisible(columns > 0);
  fCorner->setVisible(rows > 0 && columns > 0);
  // Set directly as well, since the connections only pass on later changes of the grid's values.
  fTop->horizontalScrollBar()->setValue(fGrid.horizontalScrollBar()->value());
  fSide->verticalScrollBar()->setValue(fGrid.verticalScrollBar()->value());
  fTop->raise();
  fSide->raise();
  // Raised last, the corner lies above both strips where they overlap.
  fCorner->raise();
}

void FrozenHeadings::ScrollTo(int row, int column) {
  const QModelIndex cell = fGrid.model()->index(row, column);
  if (!cell.isValid()) return;
  fGrid.scrollTo(cell);
  // Scrolled by whole cells: the first row and column shown lie under the headings.
  QScrollBar* vertical = fGrid.verticalScrollBar();
  // With whole-cell scrolling the scroll value is the index of the first row shown. Example: fRows
  // 2, row 5 and value 4 give 5 - 4 = 1, less than 2, so the row is under the headings; the value
  // becomes 3 and row 5 is the first row below them. Heading rows themselves need no scrolling.
  if (row >= fRows && row - vertical->value() < fRows) vertical->setValue(std::max(0, row - fRows));
  QScrollBar* horizontal = fGrid.horizontalScrollBar();
  if (column >= fColumns && column - horizontal->value() < fColumns)
    horizontal->setValue(std::max(0, column - fColumns));
}

bool FrozenHeadings::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &fGrid && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) Update();
  return QObject::eventFilter(watched, event);
}

}  // namespace vantorel
