/*
 * Builds the subjects window on the general data form: a grid row per subject (number, name, block
 * length with its no-break note, rooms, group, shared) and a panel with one field for each.
 * ShowFields loads the chosen subject into the fields and makes it current, or resets them for a
 * new row. UpdateRecord validates the name and checks the changed fields against the subject's
 * lessons. It asks first wherever placed lessons would be removed, then writes every field through
 * one Change, creating a subject when no row is chosen. The rooms box turns read-only while the
 * subject has named rooms, and the no-break box shows only for blocks longer than one period.
 */
#include "ui/data/SubjectForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "engine/EntryChecks.h"
#include "model/CurrentIndex.h"
#include "model/SessionsAcrossBreaks.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void Hint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

// The hint is set only when one is given, so an empty hint leaves the label without a tooltip.
QLabel* HintedLabel(const QString& caption, const QString& hint, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  if (!hint.isEmpty()) Hint(label, hint);
  return label;
}

const QString kRoomsHint = QStringLiteral("عدد القاعات المخصصه للمادة مثلا الرياضة 1 أو الحاسوب 2 (قاعتين)");

}  // namespace

TSubjectForm::TSubjectForm(Shell& shell)
    : TGeneralDataForm(WindowId::Subject, shell,
                       {{QStringLiteral("الرقم"), 47},
                        {QStringLiteral("اسم المادة"), 208},
                        {QStringLiteral("متتالية"), 63},
                        {QStringLiteral("القاعات"), 62},
                        {QStringLiteral("رقم الفئة"), 58},
                        {QStringLiteral("مشتركة"), 55}},
                       true) {
  setWindowTitle(QStringLiteral("بيانات المواد"));
  QWidget* panel = PnlFields();
  fName = new QLineEdit(panel);
  fName->setObjectName(QStringLiteral("name"));
  Hint(fName, QStringLiteral("اكتب اسم مختصر للمادة"));
  fSessionLen = new TNumberBox(panel);
  fSessionLen->setObjectName(QStringLiteral("sessionLen"));
  // Block length runs from 1 to 11 periods. A length of 1 means no block, and CellText shows it as
  // "لا".
  fSessionLen->SetRange(1, 11);
  fNoBreak = new QCheckBox(QStringLiteral("لا تضع فسحة"), panel);
  fNoBreak->setObjectName(QStringLiteral("noBreak"));
  Hint(fNoBreak, QStringLiteral("لا تضع فسحة بين الحصص المتتالية"));
  fRooms = new TNumberBox(panel);
  fRooms->setObjectName(QStringLiteral("rooms"));
  fRooms->SetRange(0, 20);
  Hint(fRooms, kRoomsHint);
  fGroup = new TNumberBox(panel);
  fGroup->setObjectName(QStringLiteral("group"));
  fGroup->SetRange(0, 20);
  Hint(fGroup, QStringLiteral("رقم الفئة نضع نفس القيمة لمادتين أو أكثر حتى يتعامل مع توزيعهم كمادة واحدة"));
  fShared = new QCheckBox(QStringLiteral("مادة مشتركة"), panel);
  fShared->setObjectName(QStringLiteral("shared"));
  Hint(fShared, QStringLiteral("عندم يتم تقسيم الشعبة إلى معلمين أو أكثر"));
  auto* sharedNote = new QLabel(QStringLiteral("(تنقسم الشعبة بين عدة معلمين)"), panel);
  auto* sharedBox = new QWidget(panel);
  auto* sharedLayout = new QVBoxLayout(sharedBox);
  sharedLayout->setContentsMargins(0, 0, 0, 0);
  sharedLayout->addWidget(fShared);
  sharedLayout->addWidget(sharedNote);

  Fields()->addRow(QStringLiteral("اسم المادة"), fName);
  Fields()->addRow(
      HintedLabel(QStringLiteral("الحصص المتتالية"), QStringLiteral("لجعل البرنامج يضع حصص متتالية"), panel),
      fSessionLen);
  Fields()->addRow(QString(), fNoBreak);
  Fields()->addRow(HintedLabel(QStringLiteral("عدد القاعات"),
                               QStringLiteral("عدد القاعات المخصصة لهذه المادة، مثلاً عدد قاعات الحاسوب. صفر يعني لا "
                                              "توجد قاعات خاصة للمادة."),
                               panel),
                   fRooms);
  Fields()->addRow(HintedLabel(QStringLiteral("رقم الفئة"),
                               QStringLiteral("المواد التي لها نفس الفئة تعامل كأنها مادة واحدة"), panel),
                   fGroup);
  Fields()->addRow(QString(), sharedBox);
  // Tab order runs through the six fields in screen order and then on to the move-up, move-down
  // and correct buttons.
  for (QWidget* field : std::initializer_list<QWidget*>{fName, fSessionLen, fNoBreak, fRooms, fGroup, fShared})
    WatchField(field);
  setTabOrder(fName, fSessionLen);
  setTabOrder(fSessionLen, fNoBreak);
  setTabOrder(fNoBreak, fRooms);
  setTabOrder(fRooms, fGroup);
  setTabOrder(fGroup, fShared);
  setTabOrder(fShared, MoveUpButton());
  setTabOrder(MoveUpButton(), MoveDownButton());
  setTabOrder(MoveDownButton(), CorrectButton());

  // "No break" means something only for blocks of two periods or more.
  connect(fSessionLen, &QSpinBox::valueChanged, this, [this](int length) { fNoBreak->setVisible(length > 1); });
  resize(1000, 440);
}

int TSubjectForm::RecordCount() const { return School().SubjectCount(); }

QString TSubjectForm::CellText(int record, int column) const {
  const tSubject* subject = School().GetSubject(record);
  switch (column) {
    case 0: return QString::number(record + 1);
    case 1: return Text(subject->name());
    case 2:
      // Lengths of 1 or less show as no block. Length 3 with no break shows "3" followed by the
      // no-break note.
      if (subject->SessionLen() <= 1) return QStringLiteral("لا");
      return QString::number(subject->SessionLen()) + (subject->NoBreak() ? QStringLiteral(" بدون فسحة") : QString());
    case 3: return QString::number(subject->MaxHalls());
    case 4: return QString::number(subject->GroupNo());
    case 5: return Text(YesNoText(subject->shared()));
    default: return {};
  }
}

tSerialNo* TSubjectForm::Record(int record) const { return School().GetSubject(record); }

std::string TSubjectForm::DeleteMessage(int record) const {
  return "سأحذف المادة : " + School().GetSubject(record)->name();
}

QWidget* TSubjectForm::FirstField() const { return fName; }

int TSubjectForm::InitialRow() const { return CurrentIndex().Subject(); }

// While the shared box has focus its own help topic is returned. Anywhere else the base form's
// topic applies.
int TSubjectForm::CurrentHelpTopic() const {
  constexpr int kSharedSubjectTopic = 3900;
  return fShared->hasFocus() ? kSharedSubjectTopic : TGeneralDataForm::CurrentHelpTopic();
}

void TSubjectForm::ShowFields() {
  const int record = CurrentObjectNdx();
  // named stays 0 for the new row, so the rooms box stays editable there.
  int named = 0;
  // A new row starts from defaults: length 1, no-break off, 0 rooms, group 0, not shared.
  if (record < 0) {
    fName->clear();
    fSessionLen->setValue(1);
    fNoBreak->setChecked(false);
    fRooms->setValue(0);
    fGroup->setValue(0);
    fShared->setChecked(false);
  } else {
    const tSubject* subject = School().GetSubject(record);
    CurrentIndex().SetSubject(record);
    fName->setText(Text(subject->name()));
    fSessionLen->setValue(subject->SessionLen());
    fNoBreak->setChecked(subject->NoBreak());
    fRooms->setValue(subject->MaxHalls());
    named = subject->NamedRoomCount();
    fGroup->setValue(subject->GroupNo());
    fShared->setChecked(subject->shared());
  }
  // Visibility is set from the loaded value here as well, since the length box's valueChanged does
  // not fire when the loaded length equals the one already shown.
  fNoBreak->setVisible(fSessionLen->value() > 1);
  // Where the subject has rooms of its own, their number is its count: the rooms window sets it.
  fRooms->setReadOnly(named > 0);
  fRooms->setButtonSymbols(named > 0 ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
  Hint(fRooms, named > 0 ? QStringLiteral("للمادة قاعات مسمّاة في نافذة بيانات القاعات، وعددها هو عدد قاعاتها؛ "
                                          "لتغييره علّم المادة في قاعة أخرى أو أزل علامتها هناك")
                         : kRoomsHint);
}

void TSubjectForm::UpdateRecord() {
  const int record = CurrentObjectNdx();
  // The name is trimmed first, so " Math " and "Math" count as the same name. An empty name, one
  // SubjectNameExists reports for this record, or an unconfirmed look-alike each stop the write.
  const std::string name = Trim(fName->text().toStdString());
  if (name.empty()) return Refuse(fName, "الرجاء كتابة اسم المادة");
  if (School().SubjectNameExists(name, record)) return Refuse(fName, "لا يمكن استخدام نفس اسم المادة  مرتين");
  if (!ConfirmLookAlike(fName, TNamedKind::Subject, name, record,
                        record >= 0 ? School().GetSubject(record)->name() : std::string()))
    return;

  const int sessionLen = fSessionLen->value();
  const bool noBreak = fNoBreak->isChecked();
  bool shared = fShared->isChecked();
  // Only an existing subject goes through CheckSubjectChange; a new subject skips these checks.
  if (record >= 0) {
    const tSubject& subject = *School().GetSubject(record);
    const TSubjectCheck check = CheckSubjectChange(subject, sessionLen, noBreak, shared);
    if (check.Refused()) {
      // The refused field gets the subject's value back.
      switch (check.field) {
        case TSubjectField::NoBreak: fNoBreak->setChecked(subject.NoBreak()); return Refuse(fNoBreak, check.refusal);
        case TSubjectField::Shared: fShared->setChecked(subject.shared()); return Refuse(fShared, check.refusal);
        // A refusal naming any field other than no-break or shared restores and blames the length
        // box.
        default: fSessionLen->setValue(subject.SessionLen()); return Refuse(fSessionLen, check.refusal);
      }
    }
    // Declining the question restores the shared tick, both in the value about to be written and
    // on screen, and the rest of the change still goes ahead.
    if (check.Asks() && AskYesNo(check.question, kConfirmCaption) != Button::Yes) {
      shared = true;
      fShared->setChecked(true);
    }
  }
  const int rooms = fRooms->value();
  const int group = fGroup->value();
  // apply captures every value by copy, so whoever runs it writes what the fields held at this
  // moment. It also creates the subject when the row is new.
  const auto apply = [=] {
    tSubject* subject = record >= 0 ? School().GetSubject(record) : School().CreateSubject();
    // The old flag is read before SetNoBreak, so sessions are unplaced only when no-break is newly
    // switched on, not on every save.
    const bool hadNoBreak = subject->NoBreak();
    subject->SetName(name);
    subject->SetSessionLen(sessionLen);
    subject->SetNoBreak(noBreak);
    subject->SetMaxHalls(rooms);
    subject->SetGroupNo(group);
    subject->Setshared(shared);
    // Blocks that a break now splits go back to the remaining sessions.
    if (noBreak && !hadNoBreak) UnplaceSessionsAcrossBreaks(*subject);
  };
  // A new block length splits every lesson of the subject anew, no-break takes out the blocks a
  // break splits, unsharing drops the shared assignments: placed lessons go, so the person decides.
  if (record >= 0) {
    const tSubject& subject = *School().GetSubject(record);
    // Only one cause is named, in this order: length, newly set no-break, then unsharing. A change
    // from 2 to 3 together with unsharing names the length box.
    QWidget* cause = sessionLen != subject.SessionLen() ? static_cast<QWidget*>(fSessionLen)
                     : noBreak && !subject.NoBreak()    ? static_cast<QWidget*>(fNoBreak)
                     : !shared && subject.shared()      ? static_cast<QWidget*>(fShared)
                                                        : nullptr;
    // When ConfirmLessonsOut returns false the whole change is dropped, including name, rooms and
    // group.
    if (cause != nullptr && !ConfirmLessonsOut(apply, cause)) return;
  }
  // A new subject, or one whose change names no cause, is written directly.
  Change(QStringLiteral("بيانات المادة"), apply);
}

}  // namespace vantorel
