/*
 * Gives a QTableView one look through a cell delegate and a header view that paint headings the
 * same way: PaintHeading colours them by a compare value from kCompareDataRole. Ordinary cells are
 * drawn bold, on alternating, selection or model colours, with each text line elided on its own.
 * The size hints follow the painting's fonts and margins, so columns sized to their contents fit.
 * ApplyGridLook installs both views on the table and sets the grid font and row height.
 */
#include "ui/shell/GridLook.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vantorel {
namespace {

// A heading: coloured by its compare class, bold text one point larger, and a raised edge.
void PaintHeading(QPainter* painter, const QRect& rect, const QString& text, int compare, QFont font) {
  painter->save();
  // Below zero gives red, above zero a yellowish colour, and zero the palette's highlight; for
  // example, a compare value of -1 paints the heading red.
  const QColor background = compare < 0   ? QColor(Qt::red)
                            : compare > 0 ? QColor(219, 219, 112)
                                          : QApplication::palette().color(QPalette::Highlight);
  painter->fillRect(rect, background);
  font.setBold(true);
  font.setPointSize(font.pointSize() + 1);
  painter->setFont(font);
  painter->setPen(QApplication::palette().color(QPalette::Base));
  // Text keeps 3 pixels off the top and 7 off the right edge, and is elided at its end to that
  // inner width; AlignAbsolute keeps right meaning right under a right-to-left layout.
  const QRect inner = rect.adjusted(0, 3, -7, 0);
  painter->drawText(inner, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                    QFontMetrics(font).elidedText(text, Qt::ElideRight, inner.width()));
  painter->setPen(QPen(Qt::white, 3));
  // A light line on the left and top and a dark one on the bottom and right give the raised edge.
  // The dark line starts one pixel in, so it does not cover the light corner.
  painter->drawPolyline(QPolygon({rect.bottomLeft(), rect.topLeft(), rect.topRight()}));
  painter->setPen(QPen(QApplication::palette().color(QPalette::Dark), 3));
  painter->drawPolyline(QPolygon({rect.bottomLeft() + QPoint(1, -1), rect.bottomRight(), rect.topRight()}));
  painter->restore();
}

class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Cells flagged by kHeadingCellRole inside the grid are drawn exactly like header sections.
    if (index.data(kHeadingCellRole).toBool()) {
      PaintHeading(painter, option.rect, index.data().toString(), index.data(kCompareDataRole).toInt(), option.font);
      return;
    }
    painter->save();
    // A linked cell is drawn as if it were selected.
    const bool selected = option.state.testFlag(QStyle::State_Selected) || index.data(kLinkedCellRole).toBool();
    QColor background = option.palette.color(QPalette::Base);
    if (selected)
      background = kSelectionColour;
    else if (index.row() % 2 == 1)
      background = kAlternateRowColour;
    // The model's own background counts only for unselected cells, so the selection colour wins
    // over it, as white text wins over the model's foreground.
    if (const QVariant own = index.data(Qt::BackgroundRole); own.isValid() && !selected)
      background = own.value<QColor>();
    painter->fillRect(option.rect, background);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    QColor text = option.palette.color(QPalette::WindowText);
    if (selected)
      text = Qt::white;
    else if (const QVariant own = index.data(Qt::ForegroundRole); own.isValid())
      text = own.value<QColor>();
    painter->setPen(text);
    // A cell of several lines (a lesson with its room) has each line elided on its own.
    const QRect inner = option.rect.adjusted(2, 2, -2, 0);
    const QFontMetrics metrics(font);
    QStringList lines = index.data().toString().split(QLatin1Char('\n'));
    // Each line is elided separately, so in a lesson with its room a long lesson name does not
    // push the room line out of view.
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, inner.width());
    painter->drawText(inner, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, lines.join(QLatin1Char('\n')));
    painter->restore();
  }

  // Room for the bold text and the cell's margins, so that columns sized to their contents fit.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QFont font = option.font;
    font.setBold(true);
    // Headings inside the grid are one point larger and keep 7 pixels on their right.
    const bool heading = index.data(kHeadingCellRole).toBool();
    if (heading) font.setPointSize(font.pointSize() + 1);
    const QFontMetrics metrics(font);
    const QStringList lines = index.data().toString().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // Width is the widest line plus 12 pixels, or 18 for a heading. Height is the line height
    // times the line count plus 8; for example, two lines at 15 pixels give 38.
    return {width + (heading ? 18 : 12), metrics.height() * static_cast<int>(lines.size()) + 8};
  }
};

class GridHeaderView : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    // With no model or an invalid rectangle, nothing is painted.
    if (!rect.isValid() || model() == nullptr) return;
    PaintHeading(painter, rect, model()->headerData(section, orientation()).toString(),
                 model()->headerData(section, orientation(), kCompareDataRole).toInt(), font());
  }

  QSize sectionSizeFromContents(int section) const override {
    QFont font = this->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 1);
    const QFontMetrics metrics(font);
    const QString text = model() != nullptr ? model()->headerData(section, orientation()).toString() : QString();
    // Uses the same bold, one-point-larger font as PaintHeading, plus 16 pixels of width and 8 of
    // height.
    return {metrics.horizontalAdvance(text) + 16, metrics.height() + 8};
  }
};

}  // namespace

void ApplyGridLook(QTableView& table) {
  QFont font(kGridFontFamily, kGridFontSize);
  table.setFont(font);
  // The table is the parent of the delegate and both headers, so it owns them.
  table.setItemDelegate(new GridCellDelegate(&table));
  table.setHorizontalHeader(new GridHeaderView(Qt::Horizontal, &table));
  table.setVerticalHeader(new GridHeaderView(Qt::Vertical, &table));
  table.horizontalHeader()->setFont(font);
  table.verticalHeader()->setFont(font);
  // The default row fits one line of the grid font plus the same 8 pixels that sizeHint adds.
  table.verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 8);
}

}  // namespace vantorel
