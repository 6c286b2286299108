// A cell reached with the arrow keys is never left hidden under the frozen heading rows or columns,
// right to left as in the program and left to right.
#include "ui/data/FrozenHeadings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace vantorel {
namespace {

// Composed again from the data, as the assignment window's model is after every change.
class ComposedModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  void Compose() {
    beginResetModel();
    endResetModel();
  }
};

constexpr int kHeadingRows = 2;
constexpr int kHeadingColumns = 3;

// The cell lies in the part of the viewport that the headings do not cover.
bool ShownBesideTheHeadings(const QTableView& grid, const QModelIndex& cell) {
  int headingHeight = 0;
  for (int r = 0; r < kHeadingRows; ++r) headingHeight += grid.rowHeight(r);
  int headingWidth = 0;
  for (int c = 0; c < kHeadingColumns; ++c) headingWidth += grid.columnWidth(c);
  const QRect port = grid.viewport()->rect();
  QRect free = port.adjusted(0, headingHeight, 0, 0);
  if (grid.layoutDirection() == Qt::RightToLeft) {
    free.setRight(port.right() - headingWidth);
  } else {
    free.setLeft(port.left() + headingWidth);
  }
  return free.contains(grid.visualRect(cell));
}

TEST(FrozenHeadingsTest, KeyMovesKeepTheCurrentCellOutFromUnderTheHeadings) {
  for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    QStandardItemModel model(40, 30);
    QTableView grid;
    grid.setLayoutDirection(direction);
    grid.setModel(&model);
    // As the forms lay out their grids: the headings are the model's own rows and columns.
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->setMinimumSectionSize(20);
    grid.horizontalHeader()->setDefaultSectionSize(60);
    grid.resize(420, 260);
    FrozenHeadings frozen(grid, kHeadingRows, kHeadingColumns);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    grid.setCurrentIndex(model.index(kHeadingRows, kHeadingColumns));
    // Down and across to the far corner, then back: every cell passed on the way is shown.
    const Qt::Key across = direction == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key back = direction == Qt::RightToLeft ? Qt::Key_Right : Qt::Key_Left;
    for (const auto& [key, presses] : {std::pair{Qt::Key_Down, 30}, std::pair{across, 20},
                                       std::pair{Qt::Key_Up, 30 - kHeadingRows + 2}, std::pair{back, 20}}) {
      for (int i = 0; i < presses; ++i) {
        QTest::keyClick(&grid, key);
        const QModelIndex cell = grid.currentIndex();
        if (cell.row() < kHeadingRows || cell.column() < kHeadingColumns) continue;  // a heading itself
        ASSERT_TRUE(ShownBesideTheHeadings(grid, cell)) << "cell " << cell.row() << "," << cell.column();
      }
    }
  }
}

// The frozen headings show the rows and columns of the cells beside them, wherever the grid was
// scrolled to (by its bars, by keys, after its model was composed again).
TEST(FrozenHeadingsTest, TheHeadingsShowTheRowsAndColumnsOfTheCellsBesideThem) {
  ComposedModel model(60, 40);
  QTableView grid;
  grid.setLayoutDirection(Qt::RightToLeft);
  grid.setModel(&model);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.resize(500, 300);
  FrozenHeadings frozen(grid, kHeadingRows, kHeadingColumns);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  // The overlays in the order they are made: the heading rows, the heading columns, their corner.
  const QList<QTableView*> overlays = grid.findChildren<QTableView*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(overlays.size(), 3);
  QTableView* top = overlays[0];
  QTableView* side = overlays[1];
  const QRect port = grid.viewport()->geometry();
  for (const int scrolled : {0, 7, 25, 58, 3, 30}) {
    SCOPED_TRACE(scrolled);
    grid.verticalScrollBar()->setValue(scrolled);
    grid.horizontalScrollBar()->setValue(scrolled / 2);
    if (scrolled == 25) model.setRowCount(61);  // a row more, as after a change
    if (scrolled == 30) {
      model.Compose();  // composed again while scrolled: the grid comes back to where it was
      grid.verticalScrollBar()->setValue(scrolled);
      grid.horizontalScrollBar()->setValue(scrolled / 2);
    }
    QApplication::processEvents();
    for (int y = grid.rowHeight(0) * kHeadingRows + 3; y < port.height(); y += 40) {
      ASSERT_EQ(side->rowAt(y), grid.rowAt(y)) << "side heading beside the cells at y " << y;
    }
    for (int x = 5; x < port.width() - grid.columnWidth(0) * kHeadingColumns; x += 50)
      ASSERT_EQ(top->columnAt(x), grid.columnAt(x)) << "top heading above the cells at x " << x;
  }
}

}  // namespace
}  // namespace vantorel
