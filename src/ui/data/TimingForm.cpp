/*
 * Shows the school's bell schedules in one list, ending with an entry for adding a new one, and
 * the periods and breaks of the chosen schedule in a second list. Choosing a row stores it as the
 * current timing index and refills the details. Editing hands the chosen schedule, or -1 for the
 * last entry, to the one TTimingDlg created with the form. Deleting runs through the document's
 * Edit as one named step. FillTimings runs each time the form is shown; Reread and ShowRecord
 * refill only while it is visible.
 */
#include "ui/data/TimingForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "model/CurrentIndex.h"
#include "model/Grade.h"
#include "model/Timing.h"
#include "school/School.h"
#include "ui/data/GradeForm.h"
#include "ui/data/TimingDlg.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {

TTimingForm::TTimingForm(Shell& shell) : TGeneralInputForm(WindowId::Timing, shell) {
  setWindowTitle(QStringLiteral("الأزمنة وموقع الفسحة"));
  auto* central = new QWidget(this);
  auto* layout = new QGridLayout(central);
  // Right to left: the details on the right, the schedules on the left.
  fDetails = new QListWidget(central);
  fDetails->setObjectName(QStringLiteral("details"));
  fDetails->setMinimumWidth(320);
  fTimings = new QListWidget(central);
  fTimings->setObjectName(QStringLiteral("timings"));
  fDelete = new QPushButton(QStringLiteral("&حذف"), central);
  fDelete->setObjectName(QStringLiteral("delete"));
  fEdit = new QPushButton(QStringLiteral("&تحرير"), central);
  fEdit->setObjectName(QStringLiteral("edit"));
  fEdit->setDefault(true);
  layout->addWidget(fDetails, 1, 0, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("اختر توقيت"), central), 0, 1);
  layout->addWidget(fTimings, 1, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(fEdit);
  buttons->addWidget(fDelete);
  layout->addLayout(buttons, 2, 1);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  setCentralWidget(central);
  setTabOrder(fTimings, fEdit);
  setTabOrder(fEdit, fDelete);
  setTabOrder(fDelete, fDetails);

  fEditor = new TTimingDlg(shell.Document(), this);
  connect(fTimings, &QListWidget::currentRowChanged, this, [this](int row) {
    // currentRowChanged reports -1 when the list has no current row; that case is skipped so the
    // details are not rebuilt for no selection.
    if (row >= 0) RunGuarded([this, row] { TimingChosen(row); });
  });
  // Enter or a double click on a schedule edits it, as the default button does.
  connect(fTimings, &QListWidget::activated, this, [this] { RunGuarded([this] { EditTiming(); }); });
  connect(fEdit, &QPushButton::clicked, this, [this] { RunGuarded([this] { EditTiming(); }); });
  connect(fDelete, &QPushButton::clicked, this, [this] { RunGuarded([this] { DeleteTiming(); }); });
  resize(820, 460);
}

TTimingForm::~TTimingForm() = default;

// Any row past the schedules maps to -1, as does -1 itself; with 2 schedules, rows 0 and 1 give 0
// and 1, and row 2 (the new-schedule entry) gives -1.
int TTimingForm::TimingOfRow(int row) const { return row >= 0 && row < School().TimingCount() ? row : -1; }

void TTimingForm::FillTimings() {
  {
    // Signals stay blocked while the list is rebuilt, so clearing and adding items does not run
    // TimingChosen for every passing row; the details are filled once below.
    const QSignalBlocker quiet(fTimings);
    fTimings->clear();
    // Several bell schedules are always allowed: every one is listed, then the entry for a new one.
    for (const TTiming* timing : School().Timings()) fTimings->addItem(QString::fromStdString(timing->TimingName()));
    fTimings->addItem(QStringLiteral("إضافة توقيت جديد"));
  }
  // With no schedules the only row is the new-schedule entry at row 0; otherwise the stored
  // current timing is used, and std::max keeps a negative index out of setCurrentRow.
  const int current = School().TimingCount() > 0 ? CurrentIndex().Timing() : 0;
  fTimings->setCurrentRow(std::max(0, current));
  // Called directly rather than relying on currentRowChanged, so the details are filled even when
  // the selection emits no change.
  TimingChosen(fTimings->currentRow());
}

void TTimingForm::TimingChosen(int row) {
  const int timing = TimingOfRow(row);
  // Only a real schedule becomes current; choosing the new-schedule entry leaves the stored index
  // as it was.
  if (timing >= 0) CurrentIndex().SetTiming(timing);
  fDetails->clear();
  if (timing < 0) {
    fDetails->addItem(QStringLiteral("لا توجد بيانات"));
  } else {
    TTiming& schedule = *School().GetTiming(timing);
    for (int i = 0; i < schedule.IntervalCount(); ++i) fDetails->addItem(IntervalLine(schedule, i));
    fDetails->setCurrentRow(0);
  }
  // Delete needs at least two schedules plus the new entry (3 rows) and is off on that last entry;
  // with one schedule there are 2 rows, so it stays disabled.
  fDelete->setEnabled(fTimings->count() >= 3 && row != fTimings->count() - 1);
}

void TTimingForm::DeleteTiming() {
  const int timing = TimingOfRow(fTimings->currentRow());
  // Checked again here because DeleteTiming is public and can run without the button's enabled
  // state.
  if (timing < 0 || School().TimingCount() <= 1) return;
  // A schedule that a grade uses is not deleted; the person may instead open the grade window with
  // that grade made current and its timing field focused.
  if (TGrade* grade = School().FirstGradeUsing(School().GetTiming(timing))) {
    const std::string question = Format(
        "الصف %s يستخدم هذا التوقيت، لذلك لا يمكن حذفه.\nهل أنتقل إلى نافذة الصفوف لتغيير التوقيت؟", grade->name());
    if (AskYesNo(question, kWarningCaption) == Button::Yes) {
      CurrentIndex().SetGrade(grade->ndx());
      shell().Open(WindowId::Grade);
      if (auto* grades = dynamic_cast<TGradeForm*>(shell().Window(WindowId::Grade))) grades->FocusTiming();
    }
    return;
  }
  // The deletion runs inside the document's Edit under the step name "حذف توقيت".
  shell().Document().Edit(*this, QStringLiteral("حذف توقيت"), [timing] { delete School().GetTiming(timing); });
}

void TTimingForm::EditTiming() {
  // The new-schedule entry gives -1, which makes the editor prepare a new schedule.
  fEditor->Execute(TimingOfRow(fTimings->currentRow()));
}

void TTimingForm::Reread() {
  if (isVisible()) FillTimings();
}

void TTimingForm::ShowRecord(int record) {
  CurrentIndex().SetTiming(record);
  if (isVisible()) FillTimings();
}

void TTimingForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  RunGuarded([this] { FillTimings(); });
  // Focus goes to the schedule list after it is filled, so the keys act on the selected row at
  // once.
  fTimings->setFocus(Qt::OtherFocusReason);
}

}  // namespace vantorel
