/*
 * Base of the record windows: the constructor binds the edit commands, builds the field panel and
 * a read-only grid whose DataGridModel reads the records back through RecordCount and CellText,
 * and wires the buttons. Showing the window prepares the fields and fills the grid at InitialRow;
 * choosing a grid row calls RowChosen, while fFilling keeps the window's own refreshes from doing
 * so. Each command changes data through Change, and Reread shows the data again, leaving typed
 * fields alone while fHoldingFields marks a trial run. Subclasses supply records, texts and fields
 * through the pure virtual methods.
 */
#include "ui/data/GeneralDataForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>

#include "base/PersonPort.h"
#include "base/SafeAnswer.h"
#include "model/SerialNo.h"
#include "school/School.h"
#include "ui/data/DataGridModel.h"
#include "ui/data/LessonsAtRisk.h"
#include "ui/data/NumberBox.h"
#include "ui/shell/Commands.h"
#include "ui/shell/GridLook.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

using C = CommandId;

QPushButton* CommandButton(const QString& caption, const QString& hint, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setStatusTip(hint);
  button->setToolTip(hint);
  return button;
}

}  // namespace

TGeneralDataForm::TGeneralDataForm(WindowId id, Shell& shell, std::vector<Column> columns, bool hasNewRow)
    : TGeneralInputForm(id, shell), fColumns(std::move(columns)), fHasNewRow(hasNewRow) {
  CommandRegistry& commands = shell.Commands();
  commands.Bind(C::AddRecord, this, [this] { AddRecord(); });
  commands.Bind(C::DeleteRecord, this, [this] { DeleteRecord(); });
  commands.Bind(C::MoveRecordUp, this, [this] { MoveRecordUp(); });
  commands.Bind(C::MoveRecordDown, this, [this] { MoveRecordDown(); });
  commands.Bind(C::Correct, this, [this] { Correct(); });
  // Add and Delete appear in the edit menu and toolbar only in windows whose records can be added;
  // MoveRecordUp is added to the window itself, with no menu entry.
  if (fHasNewRow) {
    for (C command : {C::AddRecord, C::DeleteRecord}) {
      EditMenu()->addAction(commands.Action(command));
      ToolBar()->addAction(commands.Action(command));
    }
    addAction(commands.Action(C::MoveRecordUp));
  }

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  // Right to left: the panel of fields is on the right, the grid on the left.
  fPanel = new QWidget(central);
  fPanel->setObjectName(QStringLiteral("PnlFields"));
  auto* panelLayout = new QVBoxLayout(fPanel);
  fFields = new QFormLayout();
  fFields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panelLayout->addLayout(fFields);
  panelLayout->addStretch(1);
  auto* buttons = new QHBoxLayout();
  fMoveUp = CommandButton(QStringLiteral("رفع"), QStringLiteral("لتحريك السطر المختار نحو الأعلى"), fPanel);
  fMoveDown = CommandButton(QStringLiteral("خفض"), QStringLiteral("لتحريك السطر المختار نحو الأسفل"), fPanel);
  fCorrect = new QPushButton(QStringLiteral("تصحيح"), fPanel);
  fCorrect->setObjectName(QStringLiteral("correct"));
  fCorrect->setDefault(true);
  fMoveUp->setVisible(fHasNewRow);
  fMoveDown->setVisible(fHasNewRow);
  buttons->addWidget(fMoveUp);
  buttons->addWidget(fMoveDown);
  buttons->addStretch(1);
  buttons->addWidget(fCorrect);
  panelLayout->addLayout(buttons);
  layout->addWidget(fPanel);

  fGrid = new QTableView(central);
  fGrid->setObjectName(QStringLiteral("grid1"));
  ApplyGridLook(*fGrid);
  // The model's parent is this window; it reads nothing until the first RefreshGrid.
  fModel = new DataGridModel(*this);
  fGrid->setModel(fModel);
  // Whole rows, one at a time, with no editing in place: records change only through the panel.
  fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fGrid->verticalHeader()->hide();
  fGrid->setTabKeyNavigation(false);
  fGrid->horizontalHeader()->setMinimumSectionSize(20);
  fGrid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(fGrid, 1);
  setCentralWidget(central);

  connect(fGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // RefreshGrid sets fFilling while it moves the current index, so the rebuild does not re-enter
    // RowChosen.
    if (!fFilling && current.isValid()) RunGuarded([this, row = current.row()] { RowChosen(row); });
  });
  connect(fMoveUp, &QPushButton::clicked, this, [this] { RunGuarded([this] { MoveRecordUp(); }); });
  connect(fMoveDown, &QPushButton::clicked, this, [this] { RunGuarded([this] { MoveRecordDown(); }); });
  connect(fCorrect, &QPushButton::clicked, this, [this] { RunGuarded([this] { Correct(); }); });
  // The panel comes first in the tab order, the grid last.
  setTabOrder(fCorrect, fGrid);
}

// By the time this destructor runs the subclass part is gone, so the model is detached to stop the
// grid from calling the pure virtual RecordCount and CellText.
TGeneralDataForm::~TGeneralDataForm() { fModel->Detach(); }

// Example: with three records, row 3 is the new-record row and gives -1.
int TGeneralDataForm::CurrentObjectNdx() const { return fCurrentRow < RecordCount() ? fCurrentRow : -1; }

void TGeneralDataForm::RefreshGrid(int selectedRow) {
  // The previous flag is restored on exit, so a RefreshGrid inside another fill leaves it set.
  const bool wasFilling = fFilling;
  fFilling = true;
  // The model reports no columns until its first Refresh, so the columns are sized once, on the
  // first fill.
  const bool first = fModel->columnCount() == 0;
  fModel->Refresh();
  if (first) SizeColumns();
  const int rows = fModel->rowCount();
  // A negative selectedRow keeps the last row; example: with 4 rows a current row of 7 becomes 3,
  // and with no rows it becomes 0.
  if (selectedRow >= 0) fCurrentRow = selectedRow;
  fCurrentRow = rows == 0 ? 0 : std::clamp(fCurrentRow, 0, rows - 1);
  if (rows > 0) fGrid->setCurrentIndex(fModel->index(fCurrentRow, 0));
  fFilling = wasFilling;
}

void TGeneralDataForm::FillForm(int selectedRow) {
  RefreshGrid(selectedRow);
  ShowFields();
  const bool hasRecord = CurrentObjectNdx() >= 0;
  // Up needs a record above and Down a record below, and the new-record row disables both.
  // Example: with three records, row 2 enables Up only.
  fMoveUp->setEnabled(hasRecord && fCurrentRow > 0);
  fMoveDown->setEnabled(hasRecord && fCurrentRow < RecordCount() - 1);
  shell().UpdateActions();
}

// The designed widths, widened where a heading in the grid font needs more; the grid is as wide as
// its columns, so none is cut off.
int TGeneralDataForm::ColumnWidth(int column) const {
  QFont headingFont = fGrid->horizontalHeader()->font();
  headingFont.setBold(true);
  headingFont.setPointSize(headingFont.pointSize() + 1);
  // The heading is drawn inside a margin of 7 pixels and a raised edge of 3 on each side.
  return std::max(ColumnAt(column).width, QFontMetrics(headingFont).horizontalAdvance(ColumnAt(column).heading) + 24);
}

void TGeneralDataForm::SizeColumns() {
  // Room for both frame edges, the vertical scroll bar and 8 more pixels, plus every column's
  // width, becomes the grid's minimum width.
  int total = 2 * fGrid->frameWidth() + fGrid->verticalScrollBar()->sizeHint().width() + 8;
  for (int column = 0; column < ColumnCount(); ++column) {
    fGrid->setColumnWidth(column, ColumnWidth(column));
    total += ColumnWidth(column);
  }
  fGrid->setMinimumWidth(total);
}

void TGeneralDataForm::RowChosen(int row) {
  fCurrentRow = row;
  ShowFields();
  const bool hasRecord = CurrentObjectNdx() >= 0;
  fMoveUp->setEnabled(hasRecord && fCurrentRow > 0);
  fMoveDown->setEnabled(hasRecord && fCurrentRow < RecordCount() - 1);
}

void TGeneralDataForm::AddRecord() {
  if (!fHasNewRow) return;
  // RecordCount is the new-record row's index, so that row becomes current and ShowFields clears
  // the fields.
  FillForm(RecordCount());
  if (QWidget* first = FirstField()) first->setFocus(Qt::ShortcutFocusReason);
}

void TGeneralDataForm::DeleteRecord() {
  const int record = CurrentObjectNdx();
  if (!fHasNewRow || record < 0) return;
  // The record's placed lessons go with it, locked ones too: the question says how many.
  const TLessonsAtRisk risk = LessonsAtRisk([this, record] { delete Record(record); });
  std::string question = DeleteMessage(record);
  if (risk.removed > 0) question += "\n" + LessonsOutOfDeletion(risk);
  if (AskOkCancel(question, kConfirmCaption) == Button::Cancel) return;
  Change(QStringLiteral("حذف"), [this, record] { delete Record(record); });
}

void TGeneralDataForm::MoveRecordUp() {
  const int record = CurrentObjectNdx();
  if (!fHasNewRow || record <= 0) return;
  // The moved record stays the chosen one when the window shows the change.
  fCurrentRow = record - 1;
  Change(QStringLiteral("رفع"), [this, record] { Record(record)->MoveUp(); });
}

void TGeneralDataForm::MoveRecordDown() {
  const int record = CurrentObjectNdx();
  // The last record has none below it to move past.
  if (!fHasNewRow || record < 0 || record >= RecordCount() - 1) return;
  fCurrentRow = record + 1;
  Change(QStringLiteral("خفض"), [this, record] { Record(record)->MoveDown(); });
}

void TGeneralDataForm::Correct() {
  // A hidden or disabled button also turns away Enter in the fields, and number fields out of
  // range stop the subclass's UpdateRecord.
  if (!fCorrect->isVisible() || !fCorrect->isEnabled()) return;
  if (RefuseNumbersOutOfRange(*fPanel)) return;
  UpdateRecord();
}

void TGeneralDataForm::Reread() {
  // A hidden window is read afresh by showEvent when it appears.
  if (!isVisible()) return;
  // During a trial in LessonsAtRisk only the grid follows the data, so the person's typing stays
  // in the fields.
  if (fHoldingFields) return RefreshGrid(fCurrentRow);
  PrepareFields();
  FillForm(fCurrentRow);
}

TLessonsAtRisk TGeneralDataForm::LessonsAtRisk(const std::function<void()>& change) {
  // The destructor of TRelease clears the flag on every way out, including an exception from the
  // trial.
  fHoldingFields = true;
  const struct TRelease {
    bool& flag;
    ~TRelease() { flag = false; }
  } release{fHoldingFields};
  return LessonsRemovedBy(shell().Document(), change);
}

bool TGeneralDataForm::ConfirmLessonsOut(const std::function<void()>& change, QWidget* field) {
  const TLessonsAtRisk risk = LessonsAtRisk(change);
  // With no lessons at stake nothing is asked, and the change may go on.
  if (risk.removed == 0 || AskYesNo(LessonsOutQuestion(risk), kConfirmCaption) == Button::Yes) return true;
  field->setFocus(Qt::OtherFocusReason);
  return false;
}

bool TGeneralDataForm::Change(const QString& text, const std::function<void()>& change) {
  return shell().Document().Edit(*this, text, change);
}

void TGeneralDataForm::Refuse(QWidget* field, std::string_view text) {
  ShowInfo(text, kErrorCaption);
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

bool TGeneralDataForm::ConfirmLookAlike(QWidget* field, TNamedKind kind, const std::string& name, int record,
                                        const std::string& oldName) {
  // An existing record that keeps its name asks nothing; a new record, with record below 0, is
  // always checked.
  if (record >= 0 && name == oldName) return true;
  const std::string alike = LookAlikeName(School(), kind, name, record);
  if (alike.empty() || AskYesNoSafely(LookAlikeQuestion(kind, alike), kConfirmCaption) == Button::Yes) return true;
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  return false;
}

void TGeneralDataForm::WatchField(QWidget* field) { field->installEventFilter(this); }

void TGeneralDataForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  // The base class's handling comes first; an InitialRow of -1 leaves RefreshGrid on the last
  // current row.
  RunGuarded([this] {
    PrepareFields();
    FillForm(InitialRow());
  });
}

bool TGeneralDataForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Ctrl+A, Ctrl+D and Ctrl+U are this window's commands, not the field's own editing keys.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (fHasNewRow && key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_A || key->key() == Qt::Key_D || key->key() == Qt::Key_U)) {
      // An ignored override lets the key go to the window's shortcut instead of the field.
      event->ignore();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* combo = qobject_cast<QComboBox*>(watched);
    // Return corrects unless a combo box's open list is showing, where it picks the item instead.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier &&
        (combo == nullptr || !combo->view()->isVisible())) {
      RunGuarded([this] { Correct(); });
      return true;
    }
  }
  return TGeneralInputForm::eventFilter(watched, event);
}

}  // namespace vantorel
