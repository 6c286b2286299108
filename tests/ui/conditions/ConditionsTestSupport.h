#pragma once
// The conditions windows under test: typing into their grids as the person does, and reading
// what the grids show.
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "DataFormFixture.h"
#include "model/Teacher.h"

namespace vantorel {

// Goes to the cell and types the text key by key: the first key opens the cell's editor, the
// others go to the editor, as they do for a person.
inline void TypeInCell(QTableWidget* grid, int row, int column, const QString& text) {
  grid->setFocus(Qt::OtherFocusReason);
  grid->setCurrentCell(row, column);
  for (const QChar ch : text) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : grid;
    if (ch.unicode() < 0x80) {
      QTest::keyClick(target, ch.toLatin1());
      continue;
    }
    // Letters and digits of an Arabic keyboard come as key events that carry their text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

// Empties the cell with the Delete key.
inline void EmptyCell(QTableWidget* grid, int row, int column) {
  grid->setFocus(Qt::OtherFocusReason);
  grid->setCurrentCell(row, column);
  QTest::keyClick(grid, Qt::Key_Delete);
}

inline QString CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* cell = grid->item(row, column);
  return cell != nullptr ? cell->text() : QString();
}

inline std::vector<int> DailyMaxima(const tTeacher* teacher) {
  std::vector<int> maxima;
  for (int day = 1; day <= School().DayCount(); ++day) maxima.push_back(teacher->MaxOnDay(day));
  return maxima;
}

inline std::vector<int> PeriodMaxima(const tTeacher* teacher) {
  std::vector<int> maxima;
  for (int period = 1; period <= School().DayLen(); ++period) maxima.push_back(teacher->MaxAtPeriod(period));
  return maxima;
}

}  // namespace vantorel
