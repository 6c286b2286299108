/*
 * Builds the teachers window: a grid row per teacher (number, name, load, subjects text) and a
 * panel with name, load and a checkable subject list. PrepareFields rebuilds that list from the
 * school's subjects, all unticked, and sets the load's range. ShowFields ticks a teacher's
 * subjects by position, item i standing for subject i. UpdateRecord validates name, load and ticks
 * and settles each untick with CheckUntick, refusing or asking. It names a cause for
 * ConfirmLessonsOut when load or ticks change, then writes everything through one Change.
 */
#include "ui/data/TeacherForm.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "engine/EntryChecks.h"
#include "model/CurrentIndex.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TTeacherForm::TTeacherForm(Shell& shell)
    : TGeneralDataForm(WindowId::Teacher, shell,
                       {{QString(), 50},
                        {QStringLiteral("اسم المعلم"), 162},
                        {QStringLiteral("النصاب"), 69},
                        {QStringLiteral("الاختصاص"), 182}},
                       true) {
  setWindowTitle(QStringLiteral("بيانات المعلمين"));
  QWidget* panel = PnlFields();
  fName = new QLineEdit(panel);
  fName->setObjectName(QStringLiteral("name"));
  fLoad = new TNumberBox(panel);
  fLoad->setObjectName(QStringLiteral("load"));
  fSubjects = new QListWidget(panel);
  fSubjects->setObjectName(QStringLiteral("subjects"));
  const QString subjectsHint = QStringLiteral("اختر المواد التي يدرّسها هذا المعلم");
  fSubjects->setToolTip(subjectsHint);
  fSubjects->setStatusTip(subjectsHint);
  fSubjects->setMinimumHeight(220);
  Fields()->addRow(QStringLiteral("اسم المعلم"), fName);
  Fields()->addRow(QStringLiteral("النصاب"), fLoad);
  Fields()->addRow(QStringLiteral("الاختصاص"), fSubjects);
  for (QWidget* field : std::initializer_list<QWidget*>{fName, fLoad, fSubjects}) WatchField(field);
  setTabOrder(fName, fLoad);
  setTabOrder(fLoad, fSubjects);
  setTabOrder(fSubjects, MoveUpButton());
  setTabOrder(MoveUpButton(), MoveDownButton());
  setTabOrder(MoveDownButton(), CorrectButton());
  resize(1000, 480);
}

int TTeacherForm::RecordCount() const { return School().TeacherCount(); }

QString TTeacherForm::CellText(int record, int column) const {
  const tTeacher* teacher = School().GetTeacher(record);
  switch (column) {
    case 0: return QString::number(record + 1);
    case 1: return Text(teacher->name());
    case 2: return QString::number(teacher->TotalHours());
    case 3: return Text(teacher->MySubjectsStr());
    default: return {};
  }
}

tSerialNo* TTeacherForm::Record(int record) const { return School().GetTeacher(record); }

std::string TTeacherForm::DeleteMessage(int record) const {
  return "سأحذف المعلم " + School().GetTeacher(record)->name();
}

QWidget* TTeacherForm::FirstField() const { return fName; }

int TTeacherForm::InitialRow() const { return CurrentIndex().Teacher(); }

void TTeacherForm::PrepareFields() {
  fSubjects->clear();
  for (const tSubject* subject : School().subjects()) {
    // Items are added in the school's subject order, so item i stands for subject i in ShowFields
    // and UpdateRecord.
    auto* item = new QListWidgetItem(Text(subject->name()), fSubjects);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  // The upper bound is every period of the week: 5 days of 7 periods allow a load of 35. The max
  // with 1 keeps a valid range when either count is zero.
  fLoad->SetRange(1, std::max(1, School().DayCount() * School().DayLen()));
}

void TTeacherForm::ShowFields() {
  const int record = CurrentObjectNdx();
  // The new row keeps the load and the ticks last shown.
  if (record < 0) {
    fName->clear();
    return;
  }
  const tTeacher* teacher = School().GetTeacher(record);
  CurrentIndex().SetTeacher(record);
  fName->setText(Text(teacher->name()));
  fLoad->setValue(teacher->TotalHours());
  // Both counts bound the loop, so a list out of step with the subjects is never read past its own
  // end or the subjects'.
  for (int i = 0; i < fSubjects->count() && i < School().SubjectCount(); ++i)
    fSubjects->item(i)->setCheckState(teacher->IsSubject(School().GetSubject(i)) ? Qt::Checked : Qt::Unchecked);
}

void TTeacherForm::UpdateRecord() {
  const int record = CurrentObjectNdx();
  const std::string name = Trim(fName->text().toStdString());
  if (name.empty()) return Refuse(fName, "الرجاء كتابة اسم المعلم");
  if (School().TeacherNameExists(name, record)) return Refuse(fName, "لا يمكن إدخال نفس اسم المعلم مرتين");
  if (!ConfirmLookAlike(fName, TNamedKind::Teacher, name, record,
                        record >= 0 ? School().GetTeacher(record)->name() : std::string()))
    return;
  if (fLoad->value() <= 0) return Refuse(fLoad, "عُذراً، يجب تحديد النصاب (عدد حصص المعلم)");
  // Ticks are read by index for the subjects both the list and the school hold, one bool per
  // subject.
  const int subjects = std::min(fSubjects->count(), School().SubjectCount());
  std::vector<bool> ticked(static_cast<size_t>(subjects));
  for (int i = 0; i < subjects; ++i) ticked[static_cast<size_t>(i)] = fSubjects->item(i)->checkState() == Qt::Checked;
  // At least one ticked subject is required before anything else is checked or written.
  if (std::find(ticked.begin(), ticked.end(), true) == ticked.end())
    return Refuse(fSubjects, "من فضلك اختر المواد التي يدرّسها هذا المعلم");

  if (record >= 0) {
    // A subject unticked takes the teacher's assignments of it along: refused over a locked lesson,
    // asked otherwise (No keeps the subject).
    const tTeacher& teacher = *School().GetTeacher(record);
    // All unticks are checked before any question is asked, so a refusal anywhere stops the save
    // before any question about an earlier subject.
    std::vector<TEntryCheck> checks(static_cast<size_t>(subjects));
    for (int i = 0; i < subjects; ++i) {
      if (ticked[static_cast<size_t>(i)]) continue;
      checks[static_cast<size_t>(i)] = CheckUntick(teacher, *School().GetSubject(i));
      if (checks[static_cast<size_t>(i)].Refused()) {
        // The refused subject's row is made current so the person sees which subject cannot be
        // unticked.
        fSubjects->setCurrentRow(i);
        return Refuse(fSubjects, checks[static_cast<size_t>(i)].refusal);
      }
    }
    for (int i = 0; i < subjects; ++i) {
      const TEntryCheck& check = checks[static_cast<size_t>(i)];
      // A No puts the tick back, in the values to write and in the list, and the other answers
      // still stand.
      if (check.Asks() && AskYesNo(check.question, kConfirmCaption) != Button::Yes) {
        ticked[static_cast<size_t>(i)] = true;
        fSubjects->item(i)->setCheckState(Qt::Checked);
      }
    }
  }
  const int load = fLoad->value();
  // apply captures by copy. For each subject in range, a ticked one is added to the teacher and an
  // unticked one deleted, so the written set matches the list exactly.
  const auto apply = [=] {
    tTeacher* teacher = record >= 0 ? School().GetTeacher(record) : School().CreateTeacher();
    teacher->SetName(name);
    teacher->SetTotalHours(load);
    for (int i = 0; i < subjects; ++i) {
      tSubject* subject = School().GetSubject(i);
      if (ticked[static_cast<size_t>(i)])
        teacher->AddSubject(subject);
      else
        teacher->DeleteSubject(subject);
    }
  };
  // A lower load takes out the lessons past the new daily limits; the person decides first.
  if (record >= 0) {
    const tTeacher& teacher = *School().GetTeacher(record);
    bool ticksChanged = false;
    // ticksChanged is true when any tick differs from the teacher's present subjects, before apply
    // changes them.
    for (int i = 0; i < subjects; ++i)
      ticksChanged = ticksChanged || ticked[static_cast<size_t>(i)] != teacher.IsSubject(School().GetSubject(i));
    // A load change is named as the cause ahead of a tick change. When neither changed, no
    // confirmation is asked.
    QWidget* cause = load != teacher.TotalHours() ? static_cast<QWidget*>(fLoad)
                     : ticksChanged               ? static_cast<QWidget*>(fSubjects)
                                                  : nullptr;
    if (cause != nullptr && !ConfirmLessonsOut(apply, cause)) return;
  }
  // A new teacher, or an edit with no cause, is written directly.
  Change(QStringLiteral("بيانات المعلم"), apply);
}

}  // namespace vantorel
