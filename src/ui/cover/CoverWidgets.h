#pragma once
// The widgets the daily cover's window and report share.
#include <QDate>
#include <QStringList>

class QDateEdit;
class QTableWidget;
class QWidget;

namespace vantorel {

// A table with its headings, no row numbers, one cell chosen at a time, the last column stretched.
QTableWidget* CoverTable(const QStringList& headings, QWidget* parent);
// A date box with a calendar, showing year-month-day from left to right.
QDateEdit* CoverDateBox(const QDate& date, QWidget* parent);

}  // namespace vantorel
