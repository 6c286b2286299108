#pragma once
// The rooms window's week of marks: one cell per day and period, marked "×" where the room cannot
// be used. A click or the space bar marks or clears the cell; the marks stay in the grid until the
// window's correction takes them into the room.
#include <QTableWidget>

#include "model/Room.h"

namespace vantorel {

class TRoomPeriodsGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TRoomPeriodsGrid(QWidget* parent);

  // Shapes the grid to the school's week (days and the longest day), all cells clear.
  void Shape();
  void Show(const tRoom::TUnavailableTable& marks);
  void Clear();
  bool Marked(int day, int period) const;
  void Toggle(int day, int period);
  int Days() const { return rowCount(); }
  int Periods() const { return columnCount(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetMark(int day, int period, bool marked);
};

}  // namespace vantorel
