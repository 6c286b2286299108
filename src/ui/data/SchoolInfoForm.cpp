/*
 * Edits the school's name, week shape and note, writing them when the window closes or is hidden
 * rather than through a button. FillFields loads from the school record on show and on Reread.
 * CommitFields validates, and when the week changes runs the change as a trial to count the placed
 * lessons it would remove, asks, and then writes everything in one undoable edit. fCommitting
 * keeps Reread and setVisible from refilling or committing again while a commit runs, and fRefused
 * lets a refused hide stop the window only once until it is activated again.
 */
#include "ui/data/SchoolInfoForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "model/SchoolRec.h"
#include "school/School.h"
#include "ui/data/LessonsAtRisk.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// The weekdays in the order of the first-day list.
const char* const kDayNames[] = {"الجمعة", "السبت", "الأحد", "الأثنين", "الثلاثاء", "الأربعاء", "الخميس"};
// The close-extra list always has this many choices, and the chosen index is what the school
// record stores.
constexpr int kCloseExtraChoices = 3;

// The week as the fields give it.
struct TWeek {
  int firstDay;
  int dayCount;
  int dayLen;
  int closeExtra;

  // Used both by the trial and by the real edit, so the counted change and the written one are the
  // same.
  void WriteTo(TSchoolRec& rec) const {
    rec.SetFirstDay(firstDay);
    rec.SetDayCount(dayCount);
    rec.SetDayLen(dayLen);
    rec.SetCloseExtraPeriods(closeExtra);
  }
};

}  // namespace

TSchoolInfoForm::TSchoolInfoForm(Shell& shell) : TGeneralInputForm(WindowId::SchoolInfo, shell) {
  setWindowTitle(QStringLiteral("بيانات المدرسة"));
  auto* central = new QWidget(this);
  auto* form = new QFormLayout(central);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  fName = new QLineEdit(central);
  fName->setObjectName(QStringLiteral("name"));
  fFirstDay = new QComboBox(central);
  fFirstDay->setObjectName(QStringLiteral("first-day"));
  for (const char* day : kDayNames) fFirstDay->addItem(QString::fromUtf8(day));
  fDayCount = new TNumberBox(central);
  fDayCount->setObjectName(QStringLiteral("day-count"));
  // Day count 1 to 6 and day length 1 to 11; the 6s are only the values shown before FillFields
  // runs.
  fDayCount->SetRange(1, 6);
  fDayCount->setValue(6);
  fDayLen = new TNumberBox(central);
  fDayLen->setObjectName(QStringLiteral("day-len"));
  fDayLen->SetRange(1, 11);
  fDayLen->setValue(6);
  fCloseExtra = new QComboBox(central);
  fCloseExtra->setObjectName(QStringLiteral("close-extra"));
  fNote = new QLineEdit(central);
  fNote->setObjectName(QStringLiteral("note"));
  form->addRow(QStringLiteral("اسم المدرسة:"), fName);
  form->addRow(QStringLiteral("اليوم الأول:"), fFirstDay);
  form->addRow(QStringLiteral("عدد أيام الدوام:"), fDayCount);
  form->addRow(QStringLiteral("عدد الحصص في أطول يوم:"), fDayLen);
  auto* closeLabel = new QLabel(QStringLiteral("كيف أُغلق الحصص الزائدة"), central);
  const QString closeHint = QStringLiteral("كيف أُغلق الحصص الزائدة في جداول الشُعب");
  for (QWidget* widget : std::initializer_list<QWidget*>{closeLabel, fCloseExtra}) {
    widget->setToolTip(closeHint);
    widget->setStatusTip(closeHint);
  }
  form->addRow(closeLabel, fCloseExtra);
  form->addRow(QStringLiteral("ملاحطة:"), fNote);
  setCentralWidget(central);
  setTabOrder(fName, fFirstDay);
  setTabOrder(fFirstDay, fDayCount);
  setTabOrder(fDayCount, fDayLen);
  setTabOrder(fDayLen, fCloseExtra);
  setTabOrder(fCloseExtra, fNote);
  // Filled once before the signals below are connected, so the list is never empty when first
  // shown.
  RebuildCloseExtraList();
  // The first choice names the last school day, which follows the first day and the day count.
  connect(fFirstDay, &QComboBox::currentIndexChanged, this, [this] { RebuildCloseExtraList(); });
  connect(fDayCount, &QSpinBox::valueChanged, this, [this] { RebuildCloseExtraList(); });
  resize(620, 340);
}

void TSchoolInfoForm::RebuildCloseExtraList() {
  // The current choice is kept across the rebuild; an empty list's -1 becomes the first choice.
  const int chosen = std::max(0, fCloseExtra->currentIndex());
  // No currentIndexChanged goes out while the list is briefly empty and refilled.
  const QSignalBlocker quiet(fCloseExtra);
  fCloseExtra->clear();
  const int firstDay = FirstDayOfItem(std::max(0, fFirstDay->currentIndex()));
  for (int choice = 0; choice < kCloseExtraChoices; ++choice) {
    fCloseExtra->addItem(
        QString::fromStdString(TSchoolRec::CloseExtraPeriodsText(choice, firstDay, fDayCount->value())));
  }
  fCloseExtra->setCurrentIndex(chosen);
}

void TSchoolInfoForm::FillFields() {
  const TSchoolRec& rec = School().SchoolRec();
  fName->setText(QString::fromStdString(rec.name()));
  FillWeek();
  fNote->setText(QString::fromStdString(rec.Note()));
}

void TSchoolInfoForm::FillWeek() {
  const TSchoolRec& rec = School().SchoolRec();
  fFirstDay->setCurrentIndex(ItemOfFirstDay(rec.FirstDay()));
  fDayCount->setValue(rec.DayCount());
  fDayLen->setValue(rec.DayLen());
  RebuildCloseExtraList();
  // Set after the rebuild, which would otherwise keep the previous choice rather than the
  // record's.
  fCloseExtra->setCurrentIndex(rec.CloseExtraPeriods());
}

void TSchoolInfoForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  RunGuarded([this] { FillFields(); });
  fName->setFocus(Qt::OtherFocusReason);
}

// A new activation lets the next hide commit and, if refused, hold the window again.
void TSchoolInfoForm::Activated() { fRefused = false; }

void TSchoolInfoForm::Reread() {
  // Skipped while hidden and while this window's own commit makes the document reread, so the
  // fields as typed are not overwritten midway.
  if (isVisible() && !fCommitting) FillFields();
}

bool TSchoolInfoForm::CommitFields() {
  const std::string name = Trim(fName->text().toStdString());
  if (name.empty()) {
    ShowInfo("من فضلك اكتب اسم المدرسة", kErrorCaption);
    fName->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Runs after the name check, so only one message shows per attempt.
  if (RefuseNumbersOutOfRange(*centralWidget())) return false;
  const TSchoolRec& stored = School().SchoolRec();
  const int item = fFirstDay->currentIndex();
  // A first-day list with nothing chosen keeps the stored first day.
  const TWeek week{item >= 0 ? FirstDayOfItem(item) : stored.FirstDay(), fDayCount->value(), fDayLen->value(),
                   std::max(0, fCloseExtra->currentIndex())};
  const std::string note = fNote->text().toStdString();
  fCommitting = true;
  // The guard's destructor clears fCommitting on every way out of this function, the early returns
  // included.
  const struct TEndCommit {
    bool& flag;
    ~TEndCommit() { flag = false; }
  } endCommit{fCommitting};

  // Fewer days, a shorter day or another way of closing extra periods can take placed lessons
  // out of the timetables, locked ones too: the person decides first, knowing how many.
  const bool weekChanged = week.firstDay != stored.FirstDay() || week.dayCount != stored.DayCount() ||
                           week.dayLen != stored.DayLen() || week.closeExtra != stored.CloseExtraPeriods();
  // Only a change to the week is tried, so a new name or note alone never counts lessons; the
  // trial's data set is put back before the question.
  const TLessonsAtRisk risk = weekChanged
                                  ? LessonsRemovedBy(shell().Document(), [week] { week.WriteTo(School().SchoolRec()); })
                                  : TLessonsAtRisk{};
  if (risk.removed > 0) {
    // Declining refills the week fields from the unchanged record and keeps the window open on the
    // day count.
    if (AskYesNo(LessonsOutQuestion(risk), kConfirmCaption) != Button::Yes) {
      FillWeek();
      fDayCount->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  // Name, week and note are written together as one undoable step.
  shell().Document().Edit(QStringLiteral("بيانات المدرسة"), [&] {
    TSchoolRec& rec = School().SchoolRec();
    rec.SetName(name);
    week.WriteTo(rec);
    rec.SetNote(note);
  });
  return true;
}

void TSchoolInfoForm::closeEvent(QCloseEvent* event) {
  bool leave = true;
  RunGuarded([&] { leave = CommitFields(); });
  // A refused commit keeps the window open.
  if (!leave) event->ignore();
}

void TSchoolInfoForm::setVisible(bool visible) {
  // Another window becoming active hides this one without closing it: the fields are written then
  // too. A refusal keeps the window open and brings it back to the front, once.
  if (!visible && isVisible() && !fCommitting) {
    // After a refusal, further hides are swallowed, without committing or raising again, until
    // Activated clears the flag.
    if (fRefused) return;
    bool leave = true;
    RunGuarded([&] { leave = CommitFields(); });
    if (!leave) {
      fRefused = true;
      raise();
      activateWindow();
      return;
    }
  }
  // Showing, hiding during a commit, or hiding after a successful commit goes through unchanged.
  TGeneralInputForm::setVisible(visible);
}

}  // namespace vantorel
