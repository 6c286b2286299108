#pragma once
// "جداول القاعات": the schedules window's page of one room's week at a time. Each cell names the
// sections, the subject and the teachers of the lesson held in the room then; periods when the room
// cannot be used are marked. The page is offered only to a school that has rooms.
#include <QWidget>

class QComboBox;
class QModelIndex;

namespace vantorel {

class ScheduleGridModel;
class ScheduleGridView;
class tRoom;

class RoomTimetablePage : public QWidget {
  Q_OBJECT
 public:
  explicit RoomTimetablePage(QWidget* parent);

  // Refills the list of rooms and shows the room at `entry` (the first when out of the list);
  // false when the school has no rooms.
  bool Fill(int entry);
  void ShowEntry(int entry);
  // The chosen room; nullptr when there is none.
  tRoom* Room() const;

  QComboBox& Combo() const { return *fCombo; }
  ScheduleGridView& Grid() const { return *fGrid; }
  ScheduleGridModel& Model() const { return *fModel; }

 signals:
  void CellChosen(const QModelIndex& index);
  // The caption is a link to the rooms window.
  void CaptionLinkActivated();

 private:
  ScheduleGridModel* fModel = nullptr;
  QComboBox* fCombo = nullptr;
  ScheduleGridView* fGrid = nullptr;
};

}  // namespace vantorel
