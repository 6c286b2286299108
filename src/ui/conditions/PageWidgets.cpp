#include "ui/conditions/PageWidgets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace vantorel {
namespace {

constexpr char kHelpTopicProperty[] = "helpTopic";

}  // namespace

QPushButton* HintedButton(const QString& caption, const QString& hint, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setStatusTip(hint);
  button->setToolTip(hint);
  return button;
}

void SetHelpTopic(QWidget* widget, int topic) { widget->setProperty(kHelpTopicProperty, topic); }

int HelpTopicOf(const QWidget* widget, int fallback) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant topic = widget->property(kHelpTopicProperty);
    if (topic.isValid()) return topic.toInt();
  }
  return fallback;
}

int ColumnWidthFor(const QTableWidget& grid, const QString& heading, int designed) {
  QFont font = grid.font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 1);
  // The heading is drawn inside a margin of 7 pixels and a raised edge of 3 on each side.
  return std::max(designed, QFontMetrics(font).horizontalAdvance(heading) + 24);
}

void FitGrid(QTableWidget& grid, int rowHeight) {
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  const int height = std::max(rowHeight, grid.verticalHeader()->defaultSectionSize());
  for (int row = 0; row < grid.rowCount(); ++row) grid.setRowHeight(row, height);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int width = 2 * grid.frameWidth();
  for (int column = 0; column < grid.columnCount(); ++column) width += grid.columnWidth(column);
  grid.setFixedSize(width, 2 * grid.frameWidth() + height * grid.rowCount());
}

}  // namespace vantorel
