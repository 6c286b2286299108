/*
 * Shows the rooms as a list beside edit fields and writes each correction back as one undoable
 * change. PrepareFields fills the subject list from the school and shapes the week grid;
 * ShowFields rebuilds the section list for the current room and loads the other fields, clearing
 * them when no room is current. UpdateRecord checks the name and code, a look-alike name and
 * shared home rooms, copies every field into plain values, and hands Change a closure that creates
 * or updates the room, its subjects, unavailable periods and the sections' home rooms. Item
 * positions in both lists follow the school's subject and section order.
 */
#include "ui/data/RoomForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/TextUtil.h"
#include "engine/RoomEntryChecks.h"
#include "engine/RoomPlacement.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/ValueRanges.h"
#include "school/School.h"
#include "ui/data/RoomPeriodsGrid.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void Hint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

QListWidget* CheckList(const QString& name, const QString& hint, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setAccessibleName(name);
  Hint(list, hint);
  list->setMinimumHeight(110);
  return list;
}

// Every item starts unchecked; callers set its state afterwards.
QListWidgetItem* CheckItem(const QString& text, QListWidget* list) {
  auto* item = new QListWidgetItem(text, list);
  item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setCheckState(Qt::Unchecked);
  return item;
}

// A caption above its list, which it names for the keyboard (Alt and the marked letter).
QVBoxLayout* Captioned(const QString& caption, QWidget* field, QWidget* parent) {
  auto* column = new QVBoxLayout();
  auto* label = new QLabel(caption, parent);
  label->setBuddy(field);
  column->addWidget(label);
  column->addWidget(field, 1, Qt::AlignTop);
  return column;
}

// Reads at most `count` items, so a list longer than the school's current count is never read past
// it; a shorter list gives a shorter vector, and the loops in UpdateRecord then leave the
// remaining subjects or sections untouched.
std::vector<bool> Ticks(const QListWidget& list, int count) {
  std::vector<bool> ticked(static_cast<size_t>(std::min(list.count(), count)));
  for (size_t i = 0; i < ticked.size(); ++i)
    ticked[i] = list.item(static_cast<int>(i))->checkState() == Qt::Checked;
  return ticked;
}

// Joins with "+" and nothing before the first part: {"a", "b"} gives "a+b", an empty vector gives
// an empty string.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "+") + part;
  return text;
}

}  // namespace

TRoomForm::TRoomForm(Shell& shell)
    : TGeneralDataForm(WindowId::Room, shell,
                       {{QString(), 36},
                        {QStringLiteral("اسم القاعة"), 130},
                        {QStringLiteral("الرمز"), 50},
                        {QStringLiteral("المقاعد"), 50},
                        {QStringLiteral("المواد"), 110},
                        {QStringLiteral("قاعة صفية لـ"), 90}},
                       true) {
  setWindowTitle(QStringLiteral("بيانات القاعات"));
  QWidget* panel = PnlFields();
  fName = new QLineEdit(panel);
  fName->setObjectName(QStringLiteral("name"));
  Hint(fName, QStringLiteral("اسم القاعة كما يقرؤه الطلاب والمعلمون، مثلاً مختبر العلوم أو القاعة 12"));
  fCode = new QLineEdit(panel);
  fCode->setObjectName(QStringLiteral("code"));
  fCode->setMaxLength(12);
  Hint(fCode, QStringLiteral("رمز قصير يظهر في خلايا الجداول الضيقة، مثلاً م1؛ يمكن تركه فارغاً"));
  fCapacity = new TNumberBox(panel);
  fCapacity->setObjectName(QStringLiteral("capacity"));
  fCapacity->SetRange(0, kMaxRoomCapacity);
  Hint(fCapacity, QStringLiteral("عدد المقاعد؛ صفر إذا لم يكن معروفاً"));
  fSubjects = CheckList(QStringLiteral("المواد التي تُدرَّس في هذه القاعة"),
                        QStringLiteral("علّم المواد التي تُدرَّس دروسها في هذه القاعة وحدها، مثل المختبر أو الملعب؛ "
                                       "لا تعلّم شيئاً لقاعة صفية عادية"),
                        panel);
  fSubjects->setObjectName(QStringLiteral("subjects"));
  fSections = CheckList(QStringLiteral("الشعب التي هذه قاعتها الصفية"),
                        QStringLiteral("علّم الشعب التي تدرس في هذه القاعة عادة؛ تُدرَّس فيها دروسها إلا ما له قاعة خاصة"),
                        panel);
  fSections->setObjectName(QStringLiteral("sections"));
  fPeriods = new TRoomPeriodsGrid(panel);
  fPeriods->setObjectName(QStringLiteral("periods"));
  fPeriods->setAccessibleName(QStringLiteral("الحصص التي لا تُستعمل فيها القاعة"));
  Hint(fPeriods, QStringLiteral("انقر الحصة أو اضغط المسافة لتعليمها ×: لا تُستعمل القاعة فيها"));

  Fields()->addRow(QStringLiteral("اسم القاعة"), fName);
  Fields()->addRow(QStringLiteral("الرمز"), fCode);
  Fields()->addRow(QStringLiteral("المقاعد"), fCapacity);
  // The two lists and the week side by side, so that the window fits a small screen's height.
  auto* lists = new QHBoxLayout();
  lists->setSpacing(18);
  lists->addLayout(Captioned(QStringLiteral("المواد التي تُدرَّس فيها:"), fSubjects, panel));
  lists->addLayout(Captioned(QStringLiteral("قاعة صفية للشعب:"), fSections, panel));
  lists->addLayout(Captioned(QStringLiteral("حصص لا تُستعمل فيها (×):"), fPeriods, panel));
  Fields()->addRow(lists);
  for (QWidget* field : std::initializer_list<QWidget*>{fName, fCode, fCapacity, fSubjects, fSections, fPeriods})
    WatchField(field);
  // Tab runs through the fields in their screen order, then on to the move and correct buttons.
  setTabOrder(fName, fCode);
  setTabOrder(fCode, fCapacity);
  setTabOrder(fCapacity, fSubjects);
  setTabOrder(fSubjects, fSections);
  setTabOrder(fSections, fPeriods);
  setTabOrder(fPeriods, MoveUpButton());
  setTabOrder(MoveUpButton(), MoveDownButton());
  setTabOrder(MoveDownButton(), CorrectButton());
  resize(1200, 600);
}

int TRoomForm::RecordCount() const { return School().RoomsCount(); }

QString TRoomForm::CellText(int record, int column) const {
  const tRoom* room = School().GetRoom(record);
  switch (column) {
    // Records are numbered from 1 in the first column.
    case 0: return QString::number(record + 1);
    case 1: return Text(room->name());
    case 2: return Text(room->code());
    // A capacity of zero shows as an empty cell, matching the field's hint that zero means
    // unknown.
    case 3: return room->Capacity() > 0 ? QString::number(room->Capacity()) : QString();
    case 4: {
      std::vector<std::string> names;
      for (const tSubject* subject : room->Subjects()) names.push_back(subject->name());
      return Text(Joined(names));
    }
    case 5: {
      std::vector<std::string> codes;
      for (const tSection* section : room->HomeSections()) codes.push_back(section->code());
      return Text(Joined(codes));
    }
    default: return {};
  }
}

tSerialNo* TRoomForm::Record(int record) const { return School().GetRoom(record); }

// The message names the sections this room is home to, joined with "+", since deleting the room
// leaves them without a home room.
std::string TRoomForm::DeleteMessage(int record) const {
  const tRoom& room = *School().GetRoom(record);
  std::string message = "سأحذف القاعة " + room.name();
  std::vector<std::string> codes;
  for (const tSection* section : room.HomeSections()) codes.push_back(section->code());
  if (!codes.empty()) message += "\nوتبقى الشعب " + Joined(codes) + " بلا قاعة صفية";
  return message;
}

QWidget* TRoomForm::FirstField() const { return fName; }

void TRoomForm::PrepareFields() {
  // Rebuilt in the school's subject order, which is the order ShowFields and UpdateRecord rely on
  // when they match item i to subject i.
  fSubjects->clear();
  for (const tSubject* subject : School().subjects()) CheckItem(Text(subject->name()), fSubjects);
  fPeriods->Shape();
  // The week's grid takes the school's days and periods: the window grows to show all of it.
  resize(size().expandedTo(minimumSizeHint()));
}

void TRoomForm::ShowFields() {
  // A negative index means no room is current, as for a new record.
  const int record = CurrentObjectNdx();
  const tRoom* room = record >= 0 ? School().GetRoom(record) : nullptr;
  // The sections name the room they have now, so that ticking one here moves it knowingly.
  fSections->clear();
  for (const tSection* section : School().Sections()) {
    QString text = Text(section->code());
    if (section->HomeRoom() != nullptr && section->HomeRoom() != room)
      text += QStringLiteral(" (الآن: ") + Text(section->HomeRoom()->name()) + QStringLiteral(")");
    // Checked only when this room is the section's home room; with no room current every section
    // starts unchecked.
    CheckItem(text, fSections)->setCheckState(room != nullptr && section->HomeRoom() == room ? Qt::Checked
                                                                                            : Qt::Unchecked);
  }
  // No room: every field is emptied, including the subject ticks and the week's marks.
  if (room == nullptr) {
    fName->clear();
    fCode->clear();
    fCapacity->setValue(0);
    for (int i = 0; i < fSubjects->count(); ++i) fSubjects->item(i)->setCheckState(Qt::Unchecked);
    fPeriods->Clear();
    return;
  }
  fName->setText(Text(room->name()));
  fCode->setText(Text(room->code()));
  fCapacity->setValue(room->Capacity());
  // Bounded by both counts so that a list and a school that differ in size never index past
  // either.
  for (int i = 0; i < fSubjects->count() && i < School().SubjectCount(); ++i)
    fSubjects->item(i)->setCheckState(room->Serves(School().GetSubject(i)) ? Qt::Checked : Qt::Unchecked);
  fPeriods->Show(room->UnavailableTable());
}

void TRoomForm::UpdateRecord() {
  const int record = CurrentObjectNdx();
  const std::string name = Trim(fName->text().toStdString());
  const std::string code = Trim(fCode->text().toStdString());
  // A refusal about the code puts the person on the code field, otherwise on the name field.
  if (const TRoomNameRefusal refusal = RoomNameRefusal(School(), name, code, record); !refusal.text.empty())
    return Refuse(refusal.aboutCode ? fCode : fName, refusal.text);
  // The stored name of the room is passed along, or an empty name for a new room.
  if (!ConfirmLookAlike(fName, TNamedKind::Room, name, record,
                        record >= 0 ? School().GetRoom(record)->name() : std::string()))
    return;
  const std::vector<bool> subjects = Ticks(*fSubjects, School().SubjectCount());
  const std::vector<bool> sections = Ticks(*fSections, School().SectionCount());
  std::vector<const tSection*> homes;
  for (size_t i = 0; i < sections.size(); ++i)
    if (sections[i]) homes.push_back(School().GetSection(static_cast<int>(i)));
  // The ticked sections are checked together before anything changes, and a refusal focuses the
  // section list.
  if (const std::string refusal = SharedHomeRoomRefusal(homes); !refusal.empty()) return Refuse(fSections, refusal);

  const int capacity = fCapacity->value();
  const int days = fPeriods->Days();
  const int periods = fPeriods->Periods();
  // The marks are flattened day by day: with 6 periods, day 2 period 3 sits at (2-1)*6+3-1 = 8,
  // the index the closure reads back.
  std::vector<bool> marks;
  for (int d = 1; d <= days; ++d)
    for (int p = 1; p <= periods; ++p) marks.push_back(fPeriods->Marked(d, p));
  // The closure captures these copies by value, so it never reads the widgets when it runs.
  Change(QStringLiteral("بيانات القاعة"), [=] {
    // The lessons' rooms follow the change; rooms still fitting are kept.
    const TRoomsAfterChange placing(TRoomPlacementMode::KeepCurrent);
    // A new room is created with the name and then gets every other value through the same setters
    // as an existing one.
    tRoom* room = record >= 0 ? School().GetRoom(record) : School().CreateRoom(name);
    room->SetName(name);
    room->SetCode(code);
    room->SetCapacity(capacity);
    // Each listed subject is added when ticked and removed when not.
    for (size_t i = 0; i < subjects.size(); ++i) {
      tSubject* subject = School().GetSubject(static_cast<int>(i));
      if (subjects[i])
        room->AddSubject(subject);
      else
        room->RemoveSubject(subject);
    }
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) room->SetUnavailable(d, p, marks[static_cast<size_t>((d - 1) * periods + p - 1)]);
    // A ticked section takes this room even if it had another; an unticked one loses its home room
    // only if it was this room, so other rooms' sections are left alone.
    for (size_t i = 0; i < sections.size(); ++i) {
      tSection* section = School().GetSection(static_cast<int>(i));
      if (sections[i])
        section->SetHomeRoom(room);
      else if (section->HomeRoom() == room)
        section->SetHomeRoom(nullptr);
    }
  });
}

}  // namespace vantorel
