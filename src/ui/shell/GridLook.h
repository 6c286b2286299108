#pragma once
// The one look every grid of the program shares: the grid font, bold text aligned to the right on
// one line, alternate rows tinted, the selection in strong blue, and headings raised and coloured
// by what they say about their row or column (the CompareData role).
#include <QColor>
#include <QString>

class QTableView;

namespace vantorel {

// Debian's Arabic naskh face stands for the grid font of the Windows program ("Simplified Arabic").
inline const QString kGridFontFamily = QStringLiteral("Noto Naskh Arabic");
inline constexpr int kGridFontSize = 11;
inline const QColor kAlternateRowColour{225, 245, 252};
inline const QColor kSelectionColour{72, 72, 255};

// Item data role of a heading's colour class: -1 red (a problem), 1 yellow (a mark), 0 plain.
inline constexpr int kCompareDataRole = Qt::UserRole + 100;

// Item data roles of a grid's own cells: a heading cell inside the grid (drawn like the headings),
// and a cell lit up with the current one (drawn as selected).
inline constexpr int kHeadingCellRole = Qt::UserRole + 101;
inline constexpr int kLinkedCellRole = Qt::UserRole + 102;

// Gives the table the grid font, the cell drawing and the heading drawing.
void ApplyGridLook(QTableView& table);

}  // namespace vantorel
