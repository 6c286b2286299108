/*
 * Edits the school's grades one record at a time inside the general data form, which supplies the
 * grid, the move and correct buttons and the record navigation. The constructor builds six fields
 * and keeps the daily periods in step with the weekly ones. PrepareFields sets the field ranges
 * from the school's days and day length and rebuilds the bell schedule list. ShowFields then fills
 * the fields from the current grade, or with defaults for a new one. UpdateRecord checks the name
 * and code, asks about removed sections and lessons, and hands one apply step to Change.
 */
#include "ui/data/GradeForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/CurrentIndex.h"
#include "model/Grade.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel {
namespace {

// Converts the std::string names, codes and bell schedule names kept by the model into QString,
// reading the bytes as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The grid has six columns, each given as a heading and a width. The first has an empty heading
// and shows the 1-based row number from CellText.
TGradeForm::TGradeForm(Shell& shell)
    : TGeneralDataForm(WindowId::Grade, shell,
                       {{QString(), 52},
                        {QStringLiteral("اسم الصف"), 198},
                        {QStringLiteral("رمز الصف"), 80},
                        {QStringLiteral("حصة أسبوعياً"), 92},
                        {QStringLiteral("حصة يومياً"), 80},
                        {QStringLiteral("عدد الشُعب"), 79}},
                       true) {
  setWindowTitle(QStringLiteral("بيانات الصفوف والشُعب"));
  fName = new QLineEdit(PnlFields());
  fName->setObjectName(QStringLiteral("name"));
  fCode = new QLineEdit(PnlFields());
  fCode->setObjectName(QStringLiteral("code"));
  const QString codeHint = QStringLiteral("مثلا رمز الصف السادس 6/ وهكذا");
  fCode->setToolTip(codeHint);
  fCode->setStatusTip(codeHint);
  fWeekly = new TNumberBox(PnlFields());
  fWeekly->setObjectName(QStringLiteral("weekly"));
  fDaily = new TNumberBox(PnlFields());
  fDaily->setObjectName(QStringLiteral("daily"));
  fSections = new TNumberBox(PnlFields());
  fSections->setObjectName(QStringLiteral("sections"));
  // Only the sections range is fixed here. The weekly and daily ranges depend on the school, so
  // PrepareFields sets them each time.
  fSections->SetRange(1, 99);
  fTiming = new QComboBox(PnlFields());
  fTiming->setObjectName(QStringLiteral("timing"));
  Fields()->addRow(QStringLiteral("اسم الصف:"), fName);
  Fields()->addRow(QStringLiteral("رمز الصف:"), fCode);
  Fields()->addRow(QStringLiteral("عدد الحصص:"), fWeekly);
  Fields()->addRow(QStringLiteral("عدد الحصص اليومي:"), fDaily);
  Fields()->addRow(QStringLiteral("عدد الشُعب:"), fSections);
  Fields()->addRow(QStringLiteral("التوقيت:"), fTiming);
  for (QWidget* field : std::initializer_list<QWidget*>{fName, fCode, fWeekly, fDaily, fSections, fTiming})
    WatchField(field);
  // Tab runs through the six fields top to bottom, then on to the base form's move up, move down
  // and correct buttons.
  setTabOrder(fName, fCode);
  setTabOrder(fCode, fWeekly);
  setTabOrder(fWeekly, fDaily);
  setTabOrder(fDaily, fSections);
  setTabOrder(fSections, fTiming);
  setTabOrder(fTiming, MoveUpButton());
  setTabOrder(MoveUpButton(), MoveDownButton());
  setTabOrder(MoveDownButton(), CorrectButton());

  // The daily periods follow the weekly ones: the fewest a day that hold them.
  connect(fWeekly, &QSpinBox::valueChanged, this,
          [this](int weekly) { fDaily->setValue(CeilDiv(weekly, School().DayCount())); });
  // When editing ends, the daily minimum is raised to the same rounded-up quotient, kept within 1
  // and the daily maximum. Example: 26 weekly periods over 5 days gives 6, so a daily value below
  // 6 can't be chosen.
  connect(fWeekly, &QSpinBox::editingFinished, this, [this] {
    fDaily->setMinimum(std::clamp(CeilDiv(fWeekly->value(), School().DayCount()), 1, fDaily->Maximum()));
  });
  resize(1000, 440);
}

int TGradeForm::RecordCount() const { return School().GradeCount(); }

// Column 0 is the position plus one. The other columns read the grade found at that position in
// the school's list.
QString TGradeForm::CellText(int record, int column) const {
  const TGrade* grade = School().GetGrade(record);
  switch (column) {
    case 0: return QString::number(record + 1);
    case 1: return Text(grade->name());
    case 2: return Text(grade->code());
    case 3: return QString::number(grade->TotalHours());
    case 4: return QString::number(grade->GradeDayLen());
    case 5: return QString::number(grade->MySectionCount());
    default: return {};
  }
}

tSerialNo* TGradeForm::Record(int record) const { return School().GetGrade(record); }

// The deletion message names the grade about to be deleted.
std::string TGradeForm::DeleteMessage(int record) const { return "سأحذف الصف " + School().GetGrade(record)->name(); }

QWidget* TGradeForm::FirstField() const { return fName; }

// The form opens on the grade held in the shared current index. ShowFields here and the periods
// grid window both set that index.
int TGradeForm::InitialRow() const { return CurrentIndex().Grade(); }

void TGradeForm::FocusTiming() { fTiming->setFocus(Qt::OtherFocusReason); }

// Example: 5 days of 7 periods give a weekly range of 1 to 35 and a daily range of 1 to 7. The
// combo box is filled in the school's timing order, so its index is the position that GetTiming
// and ndx() use.
void TGradeForm::PrepareFields() {
  const int days = School().DayCount();
  const int dayLen = School().DayLen();
  fWeekly->SetRange(1, days * dayLen);
  fDaily->SetRange(1, dayLen);
  // Several bell schedules are always allowed, so every one is offered.
  fTiming->clear();
  for (const TTiming* timing : School().Timings()) fTiming->addItem(Text(timing->TimingName()));
  fTiming->setCurrentIndex(0);
}

void TGradeForm::ShowFields() {
  // The editingFinished handler may have raised the daily minimum for the previous grade. It is
  // reset first, or a lower stored daily value would be clamped up by setValue.
  fDaily->setMinimum(1);
  const int record = CurrentObjectNdx();
  // A negative index means a new record. Setting weekly to its maximum fires valueChanged, which
  // sets a computed daily value; the next line then replaces it with the school's full day length.
  if (record < 0) {
    fName->clear();
    fCode->clear();
    fWeekly->setValue(fWeekly->Maximum());
    fDaily->setValue(School().DayLen());
    fSections->setValue(1);
    fTiming->setCurrentIndex(0);
    return;
  }
  const TGrade* grade = School().GetGrade(record);
  // Showing a grade also makes it the current grade for the other windows that read CurrentIndex.
  CurrentIndex().SetGrade(record);
  fName->setText(Text(grade->name()));
  fCode->setText(Text(grade->code()));
  // The weekly value goes in before the daily one: its valueChanged handler overwrites daily, and
  // the stored daily value must come last.
  fWeekly->setValue(grade->TotalHours());
  fDaily->setValue(grade->GradeDayLen());
  fSections->setValue(grade->MySectionCount());
  // With no timings the index is -1, which leaves the empty combo box with nothing chosen.
  fTiming->setCurrentIndex(School().Timings().Count() > 0 ? grade->Timing()->ndx() : -1);
}

// The checks run in order: name not empty, name unique apart from this record, the look-alike
// confirmation, code not empty, code unique. Each refusal returns before anything is written.
void TGradeForm::UpdateRecord() {
  const int record = CurrentObjectNdx();
  // Trimming before the checks makes a name of spaces only count as empty, and keeps a padded
  // duplicate from passing the uniqueness test.
  const std::string name = Trim(fName->text().toStdString());
  const std::string code = Trim(fCode->text().toStdString());
  if (name.empty()) return Refuse(fName, "الرجاء كتابة اسم الصف");
  if (School().GradeNameExists(name, record)) return Refuse(fName, "لا يمكن استخدام اسم الصف نفسه مرتين");
  // For an existing grade its stored name is passed as well. For a new one an empty string is
  // passed.
  if (!ConfirmLookAlike(fName, TNamedKind::Grade, name, record,
                        record >= 0 ? School().GetGrade(record)->name() : std::string()))
    return;
  if (code.empty()) return Refuse(fCode, "من فضلك اكتب رمز الصف، مثلاً 6 هو رمز الصف السادس، و 2ع هو رمز ثاني علمي.");
  if (School().GradeCodeExists(code, record)) return Refuse(fCode, "لا يمكن استخدام رمز الصف مرتين");

  // If the sections are lowered and the answer is not Yes, both the value and the box go back to
  // the stored count. The grade's other changed fields are still saved.
  int sections = fSections->value();
  if (record >= 0) {
    const int current = School().GetGrade(record)->MySectionCount();
    if (sections < current &&
        AskYesNo("لقد قمت بإنقاص عدد الشُعب، هل تريد حذف الشُعب الزائدة؟", kWarningCaption) != Button::Yes) {
      sections = current;
      fSections->setValue(current);
    }
  }
  const int weekly = fWeekly->value();
  const int daily = fDaily->value();
  // An empty timing list gives index -1, which becomes 0.
  const int timing = std::max(0, fTiming->currentIndex());
  // The step copies the field values and looks the grade up by position when it runs, so it holds
  // no pointer across later calls. For a new record each run creates a grade; that path reaches
  // only Change.
  const auto apply = [=] {
    TGrade* grade = record >= 0 ? School().GetGrade(record) : School().CreateGrade();
    grade->SetName(name);
    grade->SetCode(code);
    grade->SetTotalHours(weekly);
    grade->SetGradeDayLen(daily);
    grade->SetMySectionCount(sections);
    grade->SetTiming(School().GetTiming(timing));
  };
  // Fewer sections take their lessons along, a shorter day or another bell schedule can close
  // periods that hold lessons: the person decides first, knowing how many.
  if (record >= 0) {
    const TGrade& grade = *School().GetGrade(record);
    // Only the first differing field, in the order sections, weekly, daily, timing, is passed as
    // the cause. Example: if weekly and daily both changed, fWeekly is passed. With no difference
    // there is no confirmation, and timing is compared only when the grade has one.
    QWidget* cause = sections != grade.MySectionCount()                             ? static_cast<QWidget*>(fSections)
                     : weekly != grade.TotalHours()                                 ? static_cast<QWidget*>(fWeekly)
                     : daily != grade.GradeDayLen()                                 ? static_cast<QWidget*>(fDaily)
                     : grade.Timing() != nullptr && timing != grade.Timing()->ndx() ? static_cast<QWidget*>(fTiming)
                                                                                    : nullptr;
    if (cause != nullptr && !ConfirmLessonsOut(apply, cause)) return;
  }
  Change(QStringLiteral("بيانات الصف"), apply);
}

}  // namespace vantorel
