/*
 * Shows one timetable at a time, on a page built for either teachers or sections. Fill builds the
 * drop-down list in the school's own order, so a list position is also the index passed to
 * GetTeacher or GetSection. ShowEntry then rebuilds the grid model, the warning panel and the
 * remaining lessons for that position. The person's actions are only passed on as signals, and the
 * owner calls ShowEntry again; the n and N keys walk the list to entries that still have lessons.
 */
#include "ui/run/TimetablePage.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "base/ArabicText.h"
#include "base/PersonPort.h"
#include "model/CurrentIndex.h"
#include "model/Element.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"

namespace vantorel {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Keys "n" and "N" in the list: the next (previous) teacher or section with lessons left, not the
// list's own search by letter.
class ComboKeys : public QObject {
 public:
  // `move` gets true for "n" and false for "N"; the page binds it to MoveToRemaining.
  ComboKeys(QObject* parent, std::function<void(bool)> move) : QObject(parent), fMove(std::move(move)) {}
  // Returning true eats the key press, so the combo never jumps to an entry by its first letter;
  // every other event reaches the combo unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->text() == QLatin1String("n") || key->text() == QLatin1String("N")) {
        fMove(key->text() == QLatin1String("n"));
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(bool)> fMove;
};

// Appends a line that `list` owns, and keeps the element's pointer, which it does not own, in the
// UserRole data; SelectedRemaining reads it back with the matching cast.
QListWidgetItem* RemainingLine(tElement* element, const std::string& text, QListWidget* list) {
  auto* line = new QListWidgetItem(Q(text), list);
  line->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(element)));
  return line;
}

}  // namespace

TimetablePage::TimetablePage(Kind kind, QWidget* parent) : QWidget(parent), fKind(kind) {
  const bool teachers = kind == Kind::Teachers;
  fModel = new ScheduleGridModel(this);
  auto* layout = new QHBoxLayout(this);
  auto* side = new QVBoxLayout();
  auto* caption =
      new QLabel(teachers ? QStringLiteral("<a href=\"#\">المعلمين:</a>") : QStringLiteral("الشعب:"), this);
  fCombo = new QComboBox(this);
  fCombo->setMinimumWidth(260);
  // The filter is a child of the combo, so it lives exactly as long as the combo it watches.
  fCombo->installEventFilter(new ComboKeys(fCombo, [this](bool forward) { MoveToRemaining(forward); }));
  caption->setBuddy(fCombo);
  if (teachers) {
    caption->setStatusTip(QStringLiteral("اضغط الفأرة لفتح صفحة إدخال بيانات المعلمين"));
    connect(caption, &QLabel::linkActivated, this, &TimetablePage::CaptionLinkActivated);
  }
  side->addWidget(caption);
  side->addWidget(fCombo);
  side->addWidget(new QLabel(QStringLiteral("الحصص الباقية:"), this));
  fRemaining = new QListWidget(this);
  side->addWidget(fRemaining);
  fRunRemaining = new QPushButton(this);
  fRunRemaining->setMinimumHeight(44);
  side->addWidget(fRunRemaining);

  // The warning below: too few usable periods (teachers) or the balance of open cells (sections).
  fWarning = new QWidget(this);
  auto* warningLayout = new QVBoxLayout(fWarning);
  fWarningLabel = new QLabel(fWarning);
  fWarningLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  // The teachers' text never changes; the sections' text is set anew by ShowSectionBalance.
  if (teachers) fWarningLabel->setText(QStringLiteral("يجب تخفيف المشغول"));
  auto* act = new QPushButton(QStringLiteral("العمل"), fWarning);
  connect(act, &QPushButton::clicked, this, &TimetablePage::ExplainWarning);
  warningLayout->addWidget(fWarningLabel);
  warningLayout->addWidget(act);
  warningLayout->addStretch();
  fWarning->hide();
  side->addWidget(fWarning);

  fGrid = ScheduleGridView::Make(fModel, this);
  connect(fGrid, &QTableView::clicked, this, &TimetablePage::CellChosen);
  // The arrow keys move the current cell as the mouse does.
  connect(fGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit CellChosen(index);
  });
  layout->addWidget(fGrid, 1);
  layout->addLayout(side);
  // activated comes only from the person's choice, never from setCurrentIndex, so Fill and
  // MoveToRemaining move the list without emitting EntryChosen.
  connect(fCombo, &QComboBox::activated, this, &TimetablePage::EntryChosen);
  connect(fRemaining, &QListWidget::currentRowChanged, this, &TimetablePage::RemainingChosen);
}

// Clearing and refilling keeps list positions equal to school indices. An entry starts with
// MarkBefore's text when the teacher has hours left or the section has periods left, and with a
// space otherwise.
void TimetablePage::Fill(int entry) {
  fCombo->clear();
  if (fKind == Kind::Teachers) {
    for (const tTeacher* teacher : School().Teachers())
      fCombo->addItem((teacher->RemainHours() > 0 ? Q(MarkBefore("#", "")) : QStringLiteral(" ")) +
                      Q(teacher->InfoStr(25)));
  } else {
    for (const tSection* section : School().Sections())
      fCombo->addItem((section->RemainPeriodCount() > 0 ? Q(MarkBefore("#", "")) : QStringLiteral(" ")) +
                      Q(section->InfoStr()));
  }
  fCombo->setCurrentIndex(entry);
  ShowEntry(entry);
}

void TimetablePage::ShowEntry(int entry) {
  // The list follows the grid in silence: its signals would read the grid before it is rebuilt,
  // whose lessons may be gone (an undo replaces every record). The window updates its commands.
  const QSignalBlocker quiet(fRemaining);
  fRemaining->clear();
  const bool teachers = fKind == Kind::Teachers;
  const int count = teachers ? School().TeacherCount() : School().SectionCount();
  // Any out-of-range entry, including -1 from an empty list, empties the grid and hides the
  // warning: both nullptr and a zero balance hide it.
  if (entry < 0 || entry >= count) {
    fModel->SetGrid({});
    if (teachers)
      ShowTeacherWarning(nullptr);
    else
      ShowSectionBalance(0);
    return;
  }
  const int day = CurrentIndex().Day();
  int period = CurrentIndex().Period();
  if (teachers) {
    const tTeacher& chosen = *School().GetTeacher(entry);
    fModel->SetGrid(TeacherGrid(chosen));
    ShowTeacherWarning(&chosen);
    for (tElement* element : RemainingElementsOf(chosen)) RemainingLine(element, element->InfoStrTeacher(), fRemaining);
  } else {
    const tSection& chosen = *School().GetSection(entry);
    fModel->SetGrid(SectionGrid(chosen));
    // A section's day may be shorter than the current period; with period 7 and a DayLen of 6, the
    // cursor lands on 6.
    period = std::min(period, chosen.DayLen());
    ShowSectionBalance(SectionBalance(chosen));
    for (tElement* element : RemainingElementsOf(chosen)) RemainingLine(element, element->InfoStrSection(), fRemaining);
  }
  fModel->SetCurrent(day, period);
  // Moving the view's current cell may emit currentChanged, which the constructor passes on as
  // CellChosen.
  fGrid->setCurrentIndex(fModel->index(day, period));
  fGrid->resizeColumnsToContents();
  // Lessons with their room under them take two lines; a school without rooms keeps its rows.
  if (School().HasRooms()) fGrid->resizeRowsToContents();
  // This still runs under the blocker, so choosing the first line emits no RemainingChosen.
  if (fRemaining->count() > 0) fRemaining->setCurrentRow(0);
}

// Position -1 (an empty list) and a page of the other kind both give nullptr.
tTeacher* TimetablePage::Teacher() const {
  const int entry = fCombo->currentIndex();
  return fKind == Kind::Teachers && entry >= 0 && entry < School().TeacherCount() ? School().GetTeacher(entry)
                                                                                  : nullptr;
}

tSection* TimetablePage::Section() const {
  const int entry = fCombo->currentIndex();
  return fKind == Kind::Sections && entry >= 0 && entry < School().SectionCount() ? School().GetSection(entry)
                                                                                  : nullptr;
}

tElement* TimetablePage::SelectedRemaining() const {
  if (fRemaining->currentItem() == nullptr) return nullptr;
  return static_cast<tElement*>(fRemaining->currentItem()->data(Qt::UserRole).value<void*>());
}

// Does nothing when the whole school has no period left. Otherwise it walks from the next (or
// previous) position: going forward from entry 3, with 4 and 5 done and 6 still with work, it
// stops on 6. When nothing is found, the choice stays. Going backward from -1, the loop never
// starts.
void TimetablePage::MoveToRemaining(bool forward) {
  if (School().RemainPeriodCount() <= 0) return;
  const auto hasWork = [this](int i) {
    return fKind == Kind::Teachers ? School().GetTeacher(i)->RemainHours() > 0
                                   : School().GetSection(i)->RemainPeriodCount() > 0;
  };
  // Only the choice in the list moves, and it stops at either end of the list.
  for (int i = fCombo->currentIndex() + (forward ? 1 : -1); i >= 0 && i < fCombo->count(); i += forward ? 1 : -1) {
    if (hasWork(i)) {
      fCombo->setCurrentIndex(i);
      return;
    }
  }
}

// isHidden tells whether the panel was hidden explicitly, so the answer holds even while the page
// itself is off screen.
bool TimetablePage::WarningShown() const { return !fWarning->isHidden(); }

QString TimetablePage::WarningText() const { return fWarning->isHidden() ? QString() : fWarningLabel->text(); }

// Beeps each time the warning is raised, which happens on every ShowEntry of a teacher for whom
// BusyWarningRaised holds.
void TimetablePage::ShowTeacherWarning(const tTeacher* teacher) {
  const bool raised = teacher != nullptr && BusyWarningRaised(*teacher);
  fWarning->setVisible(raised);
  if (raised) Beep();
}

// A positive balance picks the texts that ask to close periods, a negative one the texts that ask
// to open them. Zero only hides the panel and leaves the old texts. fBalanceMessage is kept for
// ExplainWarning.
void TimetablePage::ShowSectionBalance(int balance) {
  if (balance == 0) {
    fWarning->hide();
    return;
  }
  fWarningLabel->setText(balance > 0 ? QStringLiteral("الحصص المتاحة زائدة") : QStringLiteral("الحصص المتاحة قليلة"));
  fWarningLabel->setStatusTip(balance > 0 ? QStringLiteral("يجب إغلاق بعض الحصص")
                                          : QStringLiteral("يجب فتح بعض الحصص"));
  fBalanceMessage =
      balance > 0 ? QStringLiteral("أغلق بعض الحصص ليصبح عدد الحصص المتاحة مساوياً لعدد الحصص الاسبوعي للشعبة")
                  : QStringLiteral("افتح بعض الحصص ليصبح عدد الحصص المتاحة مساوياً لعدد الحصص الأسبوعي للشعبة");
  fWarning->show();
}

// Sections send the message that ShowSectionBalance stored last, with an empty caption. For
// teachers, the text depends on whether any element belongs to the chosen teacher: at least one
// gives the text about too few usable periods, none gives the text saying no section is assigned.
void TimetablePage::ExplainWarning() {
  if (fKind == Kind::Sections) {
    emit WarningExplained(fBalanceMessage, QString());
    return;
  }
  const tTeacher* chosen = Teacher();
  bool hasElements = false;
  for (const tElement* element : School().Elements()) hasElements = hasElements || element->IsTeacher(chosen);
  emit WarningExplained(hasElements ? QStringLiteral("عدد الحصص المتاحة أقل من نصاب المعلم.\n"
                                                     "استخدم مسطرة المسافة أو الأمر \"امسح الحصة المختارة\" لزيادة عدد الحصص المُتاحة.")
                                    : QStringLiteral("لم يتم تخصيص أية شُعبة لهذا المعلم."),
                        QString::fromUtf8(kWarningCaption.data(), static_cast<qsizetype>(kWarningCaption.size())));
}

}  // namespace vantorel
