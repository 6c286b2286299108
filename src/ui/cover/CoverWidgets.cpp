#include "ui/cover/CoverWidgets.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QTableWidget>

namespace vantorel {

QTableWidget* CoverTable(const QStringList& headings, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  table->setHorizontalHeaderLabels(headings);
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // The arrows move between the cells; Tab goes on to the window's next field, as in the data
  // windows (the lines' choice boxes would otherwise keep Tab inside the table).
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setMinimumSectionSize(30);  // the style's own minimum is wider than a period number
  return table;
}

QDateEdit* CoverDateBox(const QDate& date, QWidget* parent) {
  auto* box = new QDateEdit(date, parent);
  box->setCalendarPopup(true);
  // The direction before the format: the box orders its sections by the direction it has when it
  // takes the format, and year-month-day reads left to right even in the right-to-left window.
  box->setLayoutDirection(Qt::LeftToRight);
  box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  return box;
}

}  // namespace vantorel
