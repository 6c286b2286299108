/*
 * Gives a grid spreadsheet-like number cells. A delegate gives each editable cell a line edit
 * whose validator takes digits up to that cell's own maximum, which NumberCell stores in the item
 * under kCellMaximumRole. The delegate also passes every keystroke on as committed data. A key
 * filter empties cells on Delete. The cell factories set the flags that decide what can be
 * selected or edited, FinishTyping forces an open editor to hand over its text, and CellNumber
 * reads that text back as an optional number.
 */
#include "ui/conditions/LimitCells.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QValidator>

#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

// The largest value a number cell takes.
constexpr int kCellMaximumRole = Qt::UserRole + 120;

// Digits only, up to the maximum. The Arabic-Indic digits of an Arabic keyboard become ASCII ones.
class DigitsValidator : public QValidator {
 public:
  DigitsValidator(int maximum, QObject* parent) : QValidator(parent), fMaximum(maximum) {}

  // Each character is converted in place, so Arabic-Indic digits are stored as ASCII, and a single
  // non-digit makes the whole text invalid. Empty is Intermediate, so a cell may be cleared while
  // typing. The length is checked before toInt, so very long input is refused without overflow:
  // with maximum 11, "12" and "100" are Invalid and "11" is Acceptable.
  State validate(QString& input, int& /*pos*/) const override {
    for (QChar& ch : input) {
      const int digit = ch.digitValue();
      if (digit < 0) return Invalid;
      ch = QChar(u'0' + digit);
    }
    if (input.isEmpty()) return Intermediate;
    if (input.size() > QString::number(fMaximum).size() || input.toInt() > fMaximum) return Invalid;
    return Acceptable;
  }

 private:
  int fMaximum;
};

// Paints through the grid look's own delegate; adds the editor of the number cells.
class LimitCellDelegate : public QStyledItemDelegate {
 public:
  // `look` is the grid's previous delegate; painting and sizes go through it, and only the editors
  // come from here.
  LimitCellDelegate(QAbstractItemDelegate* look, QObject* parent) : QStyledItemDelegate(parent), fLook(look) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    fLook->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return fLook->sizeHint(option, index);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                        const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    QFont font = parent->font();
    font.setBold(true);
    edit->setFont(font);
    // The maximum comes from the cell; a cell without one reads as 0, and then only "0" is
    // accepted.
    edit->setValidator(new DigitsValidator(index.data(kCellMaximumRole).toInt(), edit));
    // Every key reaches the grid, so that the totals follow the typing.
    auto* self = const_cast<LimitCellDelegate*>(this);
    // commitData is a signal, so it needs the non-const delegate inside this const method;
    // textEdited fires on typing only, not on setText.
    connect(edit, &QLineEdit::textEdited, self, [self, edit] { emit self->commitData(edit); });
    return edit;
  }

 private:
  QAbstractItemDelegate* fLook;
};

// Delete or Backspace on a number cell that is not being typed in empties it, as in a spreadsheet.
class EmptyingKeys : public QObject {
 public:
  explicit EmptyingKeys(QTableWidget& grid) : QObject(&grid), fGrid(grid) {}

  // Only unmodified Delete or Backspace is handled; read-only cells, and a cell whose editor is
  // open, let the key pass on to the grid or the line edit.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Delete && key->key() != Qt::Key_Backspace) || key->modifiers() != Qt::NoModifier)
      return false;
    QTableWidgetItem* cell = fGrid.currentItem();
    if (cell == nullptr || !cell->flags().testFlag(Qt::ItemIsEditable) || fGrid.indexWidget(fGrid.currentIndex()))
      return false;
    // The emptied text is what CellNumber later reads as no number.
    cell->setText(QString());
    return true;
  }

 private:
  QTableWidget& fGrid;
};

}  // namespace

void UseLimitCells(QTableWidget& grid) {
  ApplyGridLook(grid);
  // The delegate that ApplyGridLook installed is kept as the painter of the new one.
  grid.setItemDelegate(new LimitCellDelegate(grid.itemDelegate(), &grid));
  grid.installEventFilter(new EmptyingKeys(grid));
  grid.horizontalHeader()->setMinimumSectionSize(20);
  // A grid switched off while the person only looks stays as legible as one being edited.
  QPalette palette = grid.palette();
  // Disabled text takes the active colours, so a disabled grid does not look greyed out.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  grid.setPalette(palette);
  // Any key starts editing, so typing a digit on a selected cell replaces its value; with tab
  // navigation off, Tab leaves the grid instead of moving between cells.
  grid.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                       QAbstractItemView::EditKeyPressed);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setTabKeyNavigation(false);
}

QTableWidgetItem* HeadingCell(const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  // The role lets the grid look draw the cell as a heading; with only the enabled flag, it can be
  // neither selected nor edited.
  cell->setData(kHeadingCellRole, true);
  cell->setFlags(Qt::ItemIsEnabled);
  return cell;
}

QTableWidgetItem* ShownCell(const QString& text, bool selectable) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
  return cell;
}

QTableWidgetItem* NumberCell(int value, int maximum) {
  auto* cell = new QTableWidgetItem(QString::number(value));
  cell->setData(kCellMaximumRole, maximum);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  return cell;
}

void FinishTyping(QTableWidget& grid) {
  // An editor is looked for only at the current index, where editing starts.
  QWidget* editor = grid.indexWidget(grid.currentIndex());
  if (editor == nullptr) return;
  // The editor is committed before it is closed, so its text reaches the item first.
  emit grid.itemDelegate()->commitData(editor);
  emit grid.itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

std::optional<int> CellNumber(const QTableWidgetItem* cell) {
  if (cell == nullptr) return std::nullopt;
  bool ok = false;
  // Spaces are trimmed; an empty cell or text that toInt rejects gives nothing, so "" gives
  // nullopt and " 7" gives 7.
  const int value = cell->text().trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace vantorel
