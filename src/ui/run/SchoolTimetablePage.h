#pragma once
// The schedules window's page of the whole school: one row per teacher of the chosen sections, the
// week across, with the days, periods and names kept in place while it scrolls.
#include <QWidget>

#include "model/VtSet.h"

class QModelIndex;

namespace vantorel {

class ScheduleGridModel;
class ScheduleGridView;

class SchoolTimetablePage : public QWidget {
  Q_OBJECT
 public:
  explicit SchoolTimetablePage(QWidget* parent);

  // Rebuilds the table for the chosen sections, the current teacher's row and the current cell
  // chosen; false when the school has no lessons to show.
  bool Fill();

  ScheduleGridView& Grid() const { return *fGrid; }
  ScheduleGridModel& Model() const { return *fModel; }

 signals:
  void CellChosen(const QModelIndex& index);

 private:
  ScheduleGridModel* fModel = nullptr;
  ScheduleGridView* fGrid = nullptr;
  TVtSet fTeacherSet;
};

}  // namespace vantorel
