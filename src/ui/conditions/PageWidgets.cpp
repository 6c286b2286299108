#include "ui/conditions/PageWidgets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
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

void FitNumberBox(QSpinBox& box) {
  // The longest number the box takes (as many nines as its maximum has digits) with two digits' room
  // beside it, so that it does not sit tight against the frame, and a space for the edit field's own
  // margins and the cursor.
  const QFontMetrics metrics = box.fontMetrics();
  const QString widest(QString::number(box.maximum()).size(), QLatin1Char('9'));
  const int textWidth = metrics.horizontalAdvance(QLatin1Char('9') + widest + QLatin1Char('9')) +
                        metrics.horizontalAdvance(QLatin1Char(' '));
  QStyleOptionSpinBox option;
  option.initFrom(&box);
  option.frame = box.hasFrame();
  option.buttonSymbols = box.buttonSymbols();
  option.subControls =
      QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  const QSize size =
      box.style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(textWidth, metrics.height()), &box);
  box.setMinimumWidth(size.width());
}

}  // namespace vantorel
