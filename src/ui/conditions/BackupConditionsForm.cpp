/*
 * Builds the substitutes window: a number box for how many substitutes each period needs, and a
 * grid with one row per teacher whose last column holds that teacher's substitute duties. The form
 * opens for viewing only, on each show and on each reread. Edit enables the inputs and swaps the
 * buttons. Correct gathers the typed values and hands them to ApplyBackupConditions inside one
 * document edit. Cancel refills the form from the data. SetEditing keeps the buttons and the
 * enabled state in step with fEditing, which StoreConditions checks.
 */
#include "ui/conditions/BackupConditionsForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "cover/BackupConditions.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/conditions/LimitCells.h"
#include "ui/conditions/PageWidgets.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// The only editable column, after the row number, the name and the teaching load.
constexpr int kBackupsColumn = 3;
// Substitutes one period may need: the number box's range.
constexpr int kMostRequired = 10;

}  // namespace

TBackupConditionsForm::TBackupConditionsForm(Shell& shell) : TGeneralInputForm(WindowId::BackupConditions, shell) {
  setWindowTitle(QStringLiteral("شروط الإحتياط"));
  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);

  // Right to left: the teachers' grid on the right, the number of substitutes on the left.
  auto* right = new QVBoxLayout();
  auto* gridLabel = new QLabel(QStringLiteral("عدد حصص الاحتياط لكل معلم"), central);
  fGrid = new QTableWidget(central);
  fGrid->setObjectName(QStringLiteral("backups"));
  UseLimitCells(*fGrid);
  fGrid->verticalHeader()->hide();
  const QStringList headings{QStringLiteral("الرقم"), QStringLiteral("اسم المعلم"), QStringLiteral("النصاب"),
                             QStringLiteral("احتياط")};
  fGrid->setColumnCount(static_cast<int>(headings.size()));
  fGrid->setHorizontalHeaderLabels(headings);
  const int widths[] = {52, 188, 70, 70};
  // The width starts from both frame edges plus 24 pixels for the vertical scroll bar, and then
  // each column's width is added, so that all columns fit side by side at the minimum width.
  int gridWidth = 2 * fGrid->frameWidth() + 24;  // and the scroll bar
  for (int column = 0; column < fGrid->columnCount(); ++column) {
    // A column keeps its designed width unless its heading needs more in the bold heading font.
    fGrid->setColumnWidth(column, ColumnWidthFor(*fGrid, headings[column], widths[column]));
    gridWidth += fGrid->columnWidth(column);
  }
  fGrid->setMinimumWidth(gridWidth);
  fGrid->horizontalHeader()->setStretchLastSection(true);
  gridLabel->setBuddy(fGrid);
  right->addWidget(gridLabel);
  right->addWidget(fGrid, 1);
  layout->addLayout(right, 1);

  auto* left = new QVBoxLayout();
  auto* requiredLabel = new QLabel(QStringLiteral("عدد المعلمين الاحتياطيين في كل حصة"), central);
  fRequired = new QSpinBox(central);
  fRequired->setObjectName(QStringLiteral("required"));
  fRequired->setRange(0, kMostRequired);
  FitNumberBox(*fRequired);
  const QString requiredHint = QStringLiteral("إن تغيير هذه القيمة سيغير جميع القيم في الجدول");
  fRequired->setToolTip(requiredHint);
  fRequired->setStatusTip(requiredHint);
  requiredLabel->setBuddy(fRequired);
  fEdit =
      HintedButton(QStringLiteral("ت&عديل"),
                   QStringLiteral("إمكانية تعديل عدد الحصص التي يمكن أن يعطيها هذا المعلم في أيام الأسبوع"), central);
  fCorrect = HintedButton(QStringLiteral("ت&صحيح"),
                          QStringLiteral("حفظ التغيرات التي أجريتها على عدد الحصص في كل يوم لهذا المعلم"), central);
  fCancel = HintedButton(QStringLiteral("إلغا&ء"),
                         QStringLiteral("إلغاء التغيرات التي أجريتها على عدد الحصص في كل يوم لهذا المعلم"), central);
  left->addWidget(requiredLabel);
  left->addWidget(fRequired, 0, Qt::AlignLeading);
  left->addSpacing(12);
  for (QPushButton* button : {fEdit, fCorrect, fCancel}) left->addWidget(button);
  left->addStretch(1);
  layout->addLayout(left);
  setCentralWidget(central);

  connect(fEdit, &QPushButton::clicked, this, [this] { RunGuarded([this] { StartEditing(); }); });
  connect(fCorrect, &QPushButton::clicked, this, [this] { RunGuarded([this] { StoreConditions(); }); });
  // The shell's Correct command reaches the same store as the button; StoreConditions ignores it
  // while the form is only viewing.
  shell.Commands().Bind(CommandId::Correct, this, [this] { StoreConditions(); });
  connect(fCancel, &QPushButton::clicked, this, [this] { RunGuarded([this] { CancelEditing(); }); });
  setTabOrder(fRequired, fGrid);
  setTabOrder(fGrid, fEdit);
  setTabOrder(fEdit, fCorrect);
  setTabOrder(fCorrect, fCancel);
  // The form starts in viewing: only Edit shows, and both inputs are disabled.
  SetEditing(false);
  resize(760, 560);
}

void TBackupConditionsForm::Fill() {
  // Any open cell editor is committed and closed first, so that none stays over a row that is
  // about to be replaced.
  FinishTyping(*fGrid);
  const int required = School().SchoolRec().RequiredBackups();
  // A stored value above 10 shows as 10, because the box keeps its value within its range.
  fRequired->setValue(required);
  // The row count follows the teacher count, and the rows are filled in the order that Teachers()
  // gives.
  fGrid->setRowCount(School().TeacherCount());
  int row = 0;
  for (const tTeacher* teacher : School().Teachers()) {
    fGrid->setItem(row, 0, ShownCell(QString::number(row + 1)));
    fGrid->setItem(row, 1, ShownCell(QString::fromStdString(teacher->name())));
    fGrid->setItem(row, 2, ShownCell(QString::number(teacher->TotalHours())));
    // A teacher takes at most as many duties as a period needs substitutes.
    fGrid->setItem(row, kBackupsColumn, NumberCell(teacher->MaxBackups(), required));
    ++row;
  }
}

void TBackupConditionsForm::SetEditing(bool editing) {
  fEditing = editing;
  // Edit and the Correct/Cancel pair are never shown at the same time.
  fEdit->setVisible(!editing);
  fCorrect->setVisible(editing);
  fCancel->setVisible(editing);
  fRequired->setEnabled(editing);
  fGrid->setEnabled(editing);
}

void TBackupConditionsForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  // Every show drops any unfinished editing and reloads the data, run through RunGuarded like the
  // button handlers.
  RunGuarded([this] {
    SetEditing(false);
    Fill();
  });
}

void TBackupConditionsForm::Reread() {
  // A hidden form is refilled by showEvent when it next appears, so it does nothing now.
  if (!isVisible()) return;
  SetEditing(false);
  Fill();
}

void TBackupConditionsForm::StartEditing() {
  SetEditing(true);
  // The number is focused and selected so that the person can type over it at once.
  fRequired->setFocus(Qt::OtherFocusReason);
  fRequired->selectAll();
}

void TBackupConditionsForm::StoreConditions() {
  // This is also reached through the Correct command while the form is only viewing; nothing is
  // stored then.
  if (!fEditing) return;
  FinishTyping(*fGrid);
  // interpretText makes a half-typed value in the box count before value() is read.
  fRequired->interpretText();
  std::vector<std::optional<int>> typed;
  // There is one entry per teacher row, in grid order; an empty or non-numeric cell becomes
  // nullopt, and ApplyBackupConditions receives it as such.
  for (int row = 0; row < fGrid->rowCount(); ++row) typed.push_back(CellNumber(fGrid->item(row, kBackupsColumn)));
  const int required = fRequired->value();
  // Both values are gathered before the edit, so the lambda only reads locals that were captured
  // by reference while Edit runs it.
  shell().Document().Edit(*this, QStringLiteral("شروط الإحتياط"), [&] { ApplyBackupConditions(required, typed); });
}

void TBackupConditionsForm::CancelEditing() {
  // Changes are kept only in the widgets until they are stored, so dropping them is just a reload
  // from the data.
  SetEditing(false);
  Fill();
}

}  // namespace vantorel
