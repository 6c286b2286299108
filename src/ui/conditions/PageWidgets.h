#pragma once
// Small pieces the conditions windows share: buttons with their hint, help topics carried by the
// controls, and grids sized to their cells so that nothing is cut off or scrolled away.
#include <QString>

class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace vantorel {

// A button whose hint shows in the status bar and as its tool tip.
QPushButton* HintedButton(const QString& caption, const QString& hint, QWidget* parent);

// The help topic of a control, and the topic of the focused control or of the nearest parent that
// has one; `fallback` when none has.
void SetHelpTopic(QWidget* widget, int topic);
int HelpTopicOf(const QWidget* widget, int fallback);

// The designed width of a column, widened where its heading in the grid's bold heading font needs
// more.
int ColumnWidthFor(const QTableWidget& grid, const QString& heading, int designed);
// For a grid whose headings are cells of its own: the header bars hidden, rows `rowHeight` high
// (or the font's height where that is more), and the grid exactly as large as its cells.
void FitGrid(QTableWidget& grid, int rowHeight);
// Makes the number box at least wide enough for its longest number at its own font, with its frame
// and arrows: the style's own hint fits the longest number only tightly.
void FitNumberBox(QSpinBox& box);

}  // namespace vantorel
