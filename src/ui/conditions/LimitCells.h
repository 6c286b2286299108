#pragma once
// The grids of the conditions windows: heading cells inside the grid, and cells that take a typed
// number. A number cell takes digits only, up to the largest value the data can hold there (a day
// of 11 periods takes 10 and 11), and what is typed reaches the grid with every key, so that totals
// follow the typing at once.
#include <QString>
#include <optional>

class QTableWidget;
class QTableWidgetItem;

namespace vantorel {

// Draws the grid in the program's grid look and gives its number cells their editor.
void UseLimitCells(QTableWidget& grid);

// A heading cell inside the grid: drawn like the headings, never selected or edited.
QTableWidgetItem* HeadingCell(const QString& text);
// A cell shown only: selectable when `selectable`, never edited.
QTableWidgetItem* ShownCell(const QString& text, bool selectable = true);
// A cell that takes a number from 0 to `maximum`.
QTableWidgetItem* NumberCell(int value, int maximum);

// A cell still being typed in hands its text to the grid, and its editor closes.
void FinishTyping(QTableWidget& grid);

// The number the cell holds; nothing when it holds none (empty, or not a number).
std::optional<int> CellNumber(const QTableWidgetItem* cell);

}  // namespace vantorel
