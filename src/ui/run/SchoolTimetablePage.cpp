#include "ui/run/SchoolTimetablePage.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "model/CurrentIndex.h"
#include "model/Teacher.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"
#include "ui/data/FrozenHeadings.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"

namespace vantorel {
namespace {

// The table's heading rows (days, periods, column names) and columns (number, teacher, duties).
constexpr int kHeadingRows = 3;
constexpr int kHeadingColumns = 3;

}  // namespace

SchoolTimetablePage::SchoolTimetablePage(QWidget* parent) : QWidget(parent) {
  fModel = new ScheduleGridModel(this);
  auto* layout = new QVBoxLayout(this);
  fGrid = ScheduleGridView::Make(fModel, this);
  fGrid->verticalHeader()->setDefaultSectionSize(25);
  // The days, periods and teachers' names stay in place while the week scrolls.
  new FrozenHeadings(*fGrid, kHeadingRows, kHeadingColumns);
  connect(fGrid, &QTableView::clicked, this, &SchoolTimetablePage::CellChosen);
  connect(fGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit CellChosen(index);
  });
  layout->addWidget(fGrid);
}

bool SchoolTimetablePage::Fill() {
  if (School().ElementCount() == 0) return false;
  fTeacherSet = BuildTeacherSet(CurrentIndex().SelectedSectionSet());
  fModel->SetGrid(SchoolGrid(fTeacherSet));
  fGrid->resizeColumnsToContents();
  // The teachers' column is at least as wide as the duties' beside it, and a little more.
  fGrid->setColumnWidth(1, std::max(fGrid->columnWidth(2) + 25, fGrid->columnWidth(1)));
  const int periods = School().DayLen();
  const int column = 3 + (CurrentIndex().Day() - 1) * periods + (CurrentIndex().Period() - 1);
  int row = -1;
  const TScheduleGrid& grid = fModel->Grid();
  for (int r = grid.fixedRows; r < grid.rows; ++r)
    if (grid.At(r, 1).teacher != nullptr && grid.At(r, 1).teacher->ndx() == CurrentIndex().Teacher()) row = r;
  fModel->SetCurrent(row, column);
  if (row >= 0) fGrid->setCurrentIndex(fModel->index(row, column));
  return true;
}

}  // namespace vantorel
