/*
 * Edits a school timing in a dialog through a scratch TTiming held in temp. Prepare copies the
 * chosen timing into temp, or names a new one, and the fields and interval list show it. The
 * correct button writes the fields into temp and redraws the list, and adding or removing a break
 * also works only on temp. Only save copies temp into the school's timing, or a new one, inside
 * one document edit, makes it current and accepts; cancel only rejects. Each step that touches
 * temp holds a TScratchEdit, so work on the scratch copy leaves the document's modified mark
 * following its undo stack.
 */
#include "ui/data/TimingDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/TextUtil.h"
#include "model/CurrentIndex.h"
#include "model/Globals.h"
#include "model/Interval.h"
#include "model/Timing.h"
#include "school/School.h"
#include "ui/shell/Commands.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {
namespace {

// The scratch copy is a record outside the data set: what is done to it must not mark the data set
// modified (opening the editor and cancelling changes nothing), so the mark is the stack's again after.
class TScratchEdit {
 public:
  explicit TScratchEdit(DesktopDocument& document) : fDocument(document) {}
  // The mark is re-synced when the guard goes out of scope, so everything done to temp inside that
  // scope is covered, even when the scope is left early.
  ~TScratchEdit() { fDocument.FollowCleanState(); }
  TScratchEdit(const TScratchEdit&) = delete;
  TScratchEdit& operator=(const TScratchEdit&) = delete;

 private:
  DesktopDocument& fDocument;
};

TNumberBox* MinutesBox(QWidget* parent, const char* name) {
  auto* box = new TNumberBox(parent);
  box->setObjectName(QString::fromUtf8(name));
  // Each minutes box allows 0 to 120.
  box->SetRange(0, 120);
  return box;
}

// A box followed by its unit, "دقيقة".
QWidget* WithMinutes(TNumberBox* box, QLabel** unit = nullptr) {
  // The box is moved into the new row, so the row takes its place in the form. The unit label is
  // handed back only when asked for, so the break row can hide it with the box.
  auto* row = new QWidget(box->parentWidget());
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  box->setParent(row);
  layout->addWidget(box);
  auto* label = new QLabel(QStringLiteral("دقيقة"), row);
  layout->addWidget(label);
  layout->addStretch(1);
  if (unit != nullptr) *unit = label;
  return row;
}

}  // namespace

// A list line is the interval's description and its isolated time, each padded to 15 characters so
// the columns line up, with trailing space trimmed.
QString IntervalLine(TTiming& timing, int index) {
  const std::string description = timing.GetInterval(index)->Description();
  // The time is isolated left to right, so that a right-to-left line does not turn "07:30-08:15"
  // into "08:15-07:30".
  const std::string time = "\u2066" + timing.IntervalTimeStr(index, "-") + "\u2069";
  return QString::fromStdString(Format("%s %s %s", PadRight(description, 15), PadRight(time, 15), PadRight("", 10)))
      .trimmed();
}

TTimingDlg::TTimingDlg(DesktopDocument& document, QWidget* parent) : QDialog(parent), fDocument(document) {
  {
    // Even creating the scratch timing is guarded, since building it would otherwise count as a
    // change to the document.
    const TScratchEdit scratch(fDocument);
    temp = std::make_unique<TTiming>();
  }
  setObjectName(QStringLiteral("timing-dlg"));
  setWindowTitle(QStringLiteral("ضبط التوقيت"));
  setLayoutDirection(Qt::RightToLeft);

  auto* fieldsPanel = new QWidget(this);
  auto* form = new QFormLayout(fieldsPanel);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fName = new QLineEdit(fieldsPanel);
  fName->setObjectName(QStringLiteral("name"));
  form->addRow(QStringLiteral("اسم التوقيت:"), fName);
  // Hour and minute read left to right, as a clock time does.
  auto* start = new QWidget(fieldsPanel);
  auto* startLayout = new QHBoxLayout(start);
  startLayout->setContentsMargins(0, 0, 0, 0);
  fHour = new TNumberBox(start);
  fHour->setObjectName(QStringLiteral("hour"));
  fHour->SetRange(1, 12);
  fHour->setValue(7);
  fMinute = new TNumberBox(start);
  fMinute->setObjectName(QStringLiteral("minute"));
  fMinute->SetRange(0, 59);
  fMinute->setValue(30);
  start->setLayoutDirection(Qt::LeftToRight);
  startLayout->addWidget(fHour);
  startLayout->addWidget(new QLabel(QStringLiteral(":"), start));
  startLayout->addWidget(fMinute);
  startLayout->addStretch(1);
  form->addRow(QStringLiteral("بداية الدوام:"), start);
  fPeriodLength = MinutesBox(fieldsPanel, "period-length");
  form->addRow(QStringLiteral("مدة الحصة:"), WithMinutes(fPeriodLength));
  fBreakLength = MinutesBox(fieldsPanel, "break-length");
  fBreakLabel = new QLabel(QStringLiteral("مدة الفسحة:"), fieldsPanel);
  form->addRow(fBreakLabel, WithMinutes(fBreakLength, &fBreakUnit));
  fTransition = MinutesBox(fieldsPanel, "transition");
  form->addRow(QStringLiteral("مدة الفاصل:"), WithMinutes(fTransition));
  fBreakButton = new QPushButton(fieldsPanel);
  fBreakButton->setObjectName(QStringLiteral("break"));
  fBreakButton->setAutoDefault(false);
  form->addRow(fBreakButton);

  fIntervals = new QListWidget(this);
  fIntervals->setObjectName(QStringLiteral("intervals"));
  fIntervals->setMinimumWidth(300);

  auto* top = new QHBoxLayout();
  top->addWidget(fieldsPanel);
  top->addWidget(fIntervals, 1);
  auto* correct = new QPushButton(QStringLiteral("تصحيح"), this);
  correct->setObjectName(QStringLiteral("correct"));
  correct->setDefault(true);
  auto* save = new QPushButton(QStringLiteral("حفظ وإغلاق"), this);
  save->setObjectName(QStringLiteral("save"));
  save->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  cancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(correct);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  setTabOrder(fName, fHour);
  setTabOrder(fHour, fMinute);
  setTabOrder(fMinute, fPeriodLength);
  setTabOrder(fPeriodLength, fBreakLength);
  setTabOrder(fBreakLength, fTransition);
  setTabOrder(fTransition, fBreakButton);
  setTabOrder(fBreakButton, fIntervals);
  setTabOrder(fIntervals, correct);
  setTabOrder(correct, save);
  setTabOrder(save, cancel);

  connect(fIntervals, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) RunGuarded([this, row] { IntervalChosen(row); });
  });
  connect(fBreakButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { ToggleBreak(); }); });
  connect(correct, &QPushButton::clicked, this, [this] { RunGuarded([this] { ApplyFields(); }); });
  connect(save, &QPushButton::clicked, this, [this] { RunGuarded([this] { SaveAndClose(); }); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(760, 460);
}

TTimingDlg::~TTimingDlg() {
  const TScratchEdit scratch(fDocument);
  temp.reset();
}

void TTimingDlg::Prepare(int timing) {
  const TScratchEdit scratch(fDocument);
  // Any index outside the school's timings, negative ones included, means a new timing.
  fCurrentTiming = timing >= 0 && timing < School().TimingCount() ? timing : -1;
  if (fCurrentTiming >= 0) {
    temp->CopyTiming(*School().GetTiming(fCurrentTiming));
  } else {
    // A new timing is named after the count plus one; with 2 timings it gets the name followed by
    // 3.
    temp->SetTimingName(Format("%s %d", "التوقيت ", School().TimingCount() + 1));
  }
  fName->setText(QString::fromStdString(temp->TimingName()));
  fHour->setValue(temp->StartTimeHour());
  fMinute->setValue(temp->StartTimeMinute());
  fPeriodLength->setValue(temp->PeriodLength());
  fTransition->setValue(temp->TransitionLength());
  // Selecting the first interval also loads the break fields and sets the break button, which
  // Prepare does not set itself.
  FillIntervals(0);
}

int TTimingDlg::Execute(int timing) {
  Prepare(timing);
  fName->setFocus(Qt::OtherFocusReason);
  return exec();
}

void TTimingDlg::FillIntervals(int selected) {
  const TScratchEdit scratch(fDocument);
  // Signals are blocked while the list is rebuilt, so IntervalChosen is called once, directly, for
  // the row finally chosen.
  const QSignalBlocker quiet(fIntervals);
  fIntervals->clear();
  const int count = temp->IntervalCount();
  for (int i = 0; i < count; ++i) fIntervals->addItem(IntervalLine(*temp, i));
  // The selection is kept in range: asking for row 9 with 6 intervals selects row 5.
  const int row = std::clamp(selected, 0, count - 1);
  fIntervals->setCurrentRow(row);
  IntervalChosen(row);
}

TInterval* TTimingDlg::SelectedInterval() const {
  const int row = fIntervals->currentRow();
  // Returns null when no row is current.
  return row >= 0 ? temp->GetInterval(row) : nullptr;
}

void TTimingDlg::IntervalChosen(int row) {
  const TScratchEdit scratch(fDocument);
  const TInterval* interval = temp->GetInterval(row);
  // A break shows its length field and a delete button. A period can get a break before it. Any
  // other interval gets no button.
  const bool isBreak = interval->IsBreak();
  for (QWidget* widget : std::initializer_list<QWidget*>{fBreakLabel, fBreakLength, fBreakUnit})
    widget->setVisible(isBreak);
  const QString description = QString::fromStdString(interval->Description());
  if (isBreak) {
    fBreakLength->setValue(interval->Length());
    fBreakButton->setText(QStringLiteral("حذف %1").arg(description));
    fBreakButton->setVisible(true);
  } else if (interval->IsPeriod()) {
    // No break before the first period, and never two breaks side by side.
    fBreakButton->setText(QStringLiteral("إضافة فسحة قبل %1").arg(description));
    // The first period, row 0, gets no button.
    fBreakButton->setVisible(row > 0 && temp->GetInterval(row - 1)->IsPeriod());
  } else {
    fBreakButton->setVisible(false);
  }
}

// Removes the selected break or inserts one before the selected period. It applies the same rule
// as IntervalChosen, so a hidden button's action cannot slip through.
void TTimingDlg::ToggleBreak() {
  const TScratchEdit scratch(fDocument);
  const int row = fIntervals->currentRow();
  TInterval* interval = SelectedInterval();
  if (interval == nullptr) return;
  if (interval->IsBreak()) {
    temp->FreeInterval(interval);
    // After removal the same row holds the interval that followed the break.
    FillIntervals(row);
  } else if (interval->IsPeriod() && row > 0 && temp->GetInterval(row - 1)->IsPeriod()) {
    temp->InsertInterval(row, TInterval(temp.get(), TIntervalTypes::itBreak));
    // After insertion the period has moved down one, so row + 1 keeps it selected.
    FillIntervals(row + 1);
  }
}

bool TTimingDlg::ApplyFields() {
  // Numbers out of range stop here before temp is touched. The false keeps SaveAndClose from
  // saving.
  if (RefuseNumbersOutOfRange(*this)) return false;
  const TScratchEdit scratch(fDocument);
  const int row = fIntervals->currentRow();
  temp->SetTimingName(fName->text().toStdString());
  temp->SetStartTimeHour(fHour->value());
  temp->SetStartTimeMinute(fMinute->value());
  temp->SetPeriodLength(fPeriodLength->value());
  temp->SetTransitionLength(fTransition->value());
  // The break length is written only when a break is selected, the only time its field is shown.
  if (TInterval* interval = SelectedInterval(); interval != nullptr && interval->IsBreak())
    interval->SetLength(fBreakLength->value());
  // Redrawing shows the intervals' new times and keeps the same row selected.
  FillIntervals(row);
  return true;
}

void TTimingDlg::SaveAndClose() {
  if (!ApplyFields()) return;
  // saved starts as the edited timing's index, −1 for a new one, and the edit writes back through
  // the reference the index the school gave it.
  int saved = fCurrentTiming;
  fDocument.Edit(*this, QStringLiteral("ضبط التوقيت"), [this, &saved] {
    TTiming* timing = saved >= 0 ? School().GetTiming(saved) : School().CreateTiming();
    timing->CopyTiming(*temp);
    saved = timing->ndx();
    // Chosen before the window that opened the dialog shows the change.
    CurrentIndex().SetTiming(saved);
  });
  // The dialog now refers to the timing just saved, whether it was edited or newly created.
  fCurrentTiming = saved;
  accept();
}

}  // namespace vantorel
