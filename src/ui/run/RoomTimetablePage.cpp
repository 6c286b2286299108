/*
 * Shows one room's week at a time: the combo lists the school's rooms, and choosing one rebuilds
 * the grid model from RoomGrid for that room. The constructor leaves the combo empty, so Fill must
 * run before the page shows a room. Both clicks and keyboard moves in the grid emit CellChosen.
 */
#include "ui/run/RoomTimetablePage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/Room.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"

namespace vantorel {

RoomTimetablePage::RoomTimetablePage(QWidget* parent) : QWidget(parent) {
  fModel = new ScheduleGridModel(this);
  auto* layout = new QHBoxLayout(this);
  auto* side = new QVBoxLayout();
  auto* caption = new QLabel(QStringLiteral("<a href=\"#\">القاعات:</a>"), this);
  caption->setStatusTip(QStringLiteral("اضغط الفأرة لفتح نافذة بيانات القاعات"));
  connect(caption, &QLabel::linkActivated, this, &RoomTimetablePage::CaptionLinkActivated);
  fCombo = new QComboBox(this);
  fCombo->setMinimumWidth(220);
  fCombo->setAccessibleName(QStringLiteral("القاعة"));
  caption->setBuddy(fCombo);
  side->addWidget(caption);
  side->addWidget(fCombo);
  auto* legend = new QLabel(QStringLiteral("في كل خلية: الشعبة والمادة، ثم المعلم.\n"
                                           "«غير متاحة»: حصة لا تُستعمل فيها القاعة."),
                            this);
  legend->setWordWrap(true);
  side->addWidget(legend);
  side->addStretch(1);

  fGrid = ScheduleGridView::Make(fModel, this);
  fGrid->setAccessibleName(QStringLiteral("جدول القاعة"));
  connect(fGrid, &QTableView::clicked, this, &RoomTimetablePage::CellChosen);
  // Keyboard moves change the current cell without a click, so they are passed on as well; an
  // invalid index is not.
  connect(fGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit CellChosen(index);
  });
  layout->addWidget(fGrid, 1);
  layout->addLayout(side);
  connect(fCombo, &QComboBox::activated, this, &RoomTimetablePage::ShowEntry);
}

bool RoomTimetablePage::Fill(int entry) {
  // With no rooms the combo keeps its old entries and the grid is left as it was.
  if (!School().HasRooms()) return false;
  fCombo->clear();
  for (const tRoom* room : School().Rooms()) fCombo->addItem(QString::fromStdString(room->name()));
  // An entry outside the list falls back to the first room: with 3 rooms, entry 7 shows room 0.
  if (entry < 0 || entry >= fCombo->count()) entry = 0;
  fCombo->setCurrentIndex(entry);
  ShowEntry(entry);
  return true;
}

void RoomTimetablePage::ShowEntry(int entry) {
  const tRoom* room = entry >= 0 && entry < School().RoomsCount() ? School().GetRoom(entry) : nullptr;
  // An index outside the school's rooms gives an empty grid.
  fModel->SetGrid(room != nullptr ? RoomGrid(*room) : TScheduleGrid{});
  // Sized after the grid is set, so the columns and rows fit the new room's lessons.
  fGrid->resizeColumnsToContents();
  fGrid->resizeRowsToContents();
}

tRoom* RoomTimetablePage::Room() const {
  const int entry = fCombo->currentIndex();
  return entry >= 0 && entry < School().RoomsCount() ? School().GetRoom(entry) : nullptr;
}

}  // namespace vantorel
