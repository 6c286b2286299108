/*
 * A fixed-size grid of days by periods whose cells hold "×" as their only state: Marked reads the
 * cell text, and SetMark writes text, colour, tooltip and accessible text together. Shape must run
 * first to make the rows, columns and items; Show, Clear, Toggle and Marked then work on day and
 * period numbers counted from 1. A click or Space on the current cell toggles it.
 */
#include "ui/data/RoomPeriodsGrid.h"

#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "base/Utils.h"
#include "model/TimeTable.h"
#include "school/School.h"

namespace vantorel {
namespace {

// The mark's text is also the stored state, since Marked compares the cell text with it.
const QString kMark = QStringLiteral("×");
constexpr int kCellWidth = 28;

QString CellName(int day, int period) {
  return QString::fromStdString(WeekdayName(day, School().FirstDay())) + QStringLiteral("، الحصة ") +
         QString::number(period);
}

}  // namespace

TRoomPeriodsGrid::TRoomPeriodsGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the grid instead of walking its cells, so the window's tab order goes on to the
  // next field.
  setTabKeyNavigation(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(kCellWidth);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(16);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows and columns count from 0, days and periods from 1.
  connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { Toggle(row + 1, column + 1); });
}

void TRoomPeriodsGrid::Shape() {
  // Clamped so that the grid never exceeds kMaxDays by kMaxPeriods; Show reads the room's table
  // with the kMaxPeriods stride.
  const int days = std::clamp(School().DayCount(), 0, kMaxDays);
  const int periods = std::clamp(School().DayLen(), 0, kMaxPeriods);
  // Removes the old items and headers as well as the marks.
  clear();
  setRowCount(days);
  setColumnCount(periods);
  QStringList dayNames;
  for (int d = 1; d <= days; ++d) dayNames << QString::fromStdString(WeekdayName(d, School().FirstDay()));
  QStringList periodNames;
  for (int p = 1; p <= periods; ++p) periodNames << QString::number(p);
  setVerticalHeaderLabels(dayNames);
  setHorizontalHeaderLabels(periodNames);
  for (int p = 0; p < periods; ++p) setColumnWidth(p, kCellWidth);
  for (int d = 1; d <= days; ++d) {
    for (int p = 1; p <= periods; ++p) {
      auto* item = new QTableWidgetItem();
      item->setTextAlignment(Qt::AlignCenter);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      setItem(d - 1, p - 1, item);
      // Each new cell is cleared through SetMark so that its colour, tooltip and accessible text
      // exist from the start.
      SetMark(d, p, false);
    }
  }
  // As large as its cells, so that the whole week shows without scrolling.
  for (int d = 0; d < days; ++d) setRowHeight(d, fontMetrics().height() + 6);
  // Headers, the fixed columns and rows, and the frame on both sides; with the scroll bars off,
  // this size shows every cell.
  const int width = verticalHeader()->sizeHint().width() + horizontalHeader()->length() + 2 * frameWidth();
  const int height = horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth();
  setFixedSize(width, height);
}

void TRoomPeriodsGrid::Show(const tRoom::TUnavailableTable& marks) {
  for (int d = 1; d <= Days(); ++d)
    for (int p = 1; p <= Periods(); ++p) SetMark(d, p, marks[static_cast<size_t>((d - 1) * kMaxPeriods + (p - 1))] != 0);
}

void TRoomPeriodsGrid::Clear() {
  for (int d = 1; d <= Days(); ++d)
    for (int p = 1; p <= Periods(); ++p) SetMark(d, p, false);
}

bool TRoomPeriodsGrid::Marked(int day, int period) const {
  const QTableWidgetItem* cell = item(day - 1, period - 1);
  // A cell outside the grid, or any cell before Shape, reads as unmarked.
  return cell != nullptr && cell->text() == kMark;
}

void TRoomPeriodsGrid::Toggle(int day, int period) {
  // Numbers outside the grid are ignored.
  if (day < 1 || day > Days() || period < 1 || period > Periods()) return;
  SetMark(day, period, !Marked(day, period));
}

void TRoomPeriodsGrid::SetMark(int day, int period, bool marked) {
  QTableWidgetItem* cell = item(day - 1, period - 1);
  if (cell == nullptr) return;
  cell->setText(marked ? kMark : QString());
  cell->setBackground(marked ? QColor(255, 205, 205) : QColor(Qt::white));
  const QString state = marked ? QStringLiteral("غير متاحة") : QStringLiteral("متاحة");
  cell->setData(Qt::AccessibleTextRole, CellName(day, period) + QStringLiteral(": ") + state);
  cell->setToolTip(CellName(day, period) + QStringLiteral(": ") + state);
}

void TRoomPeriodsGrid::keyPressEvent(QKeyEvent* event) {
  // Only Space without modifiers on a valid current cell toggles; every other key keeps the
  // table's usual navigation.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
    Toggle(currentRow() + 1, currentColumn() + 1);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace vantorel
