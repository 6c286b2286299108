/*
 * Runs the morning's absence-and-cover window. Ticks, period choices, the date and the daily
 * maximum all lead to Propose, which rebuilds fCover through ProposeDay; FillLines then shows each
 * line with a box of the teachers who can take it. A pick in that box goes through ChooseCover
 * into fCover, and the lines are redrawn. Confirm writes the day into the history file, PrintSheet
 * prints it, and ShowReport opens the term report. The fFilling flag is shared by every fill step,
 * so that signals raised while tables are rebuilt do not start a new proposal. Reread rebuilds
 * everything when the shell's document is replaced or changed.
 */
#include "ui/cover/DailyCoverForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdlib>

#include "base/PersonPort.h"
#include "cover/RoomUse.h"
#include "history/DailyCoverRecord.h"
#include "model/Globals.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "reports/print/CoverSheetPrintout.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/print/PrintForm.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/conditions/PageWidgets.h"
#include "ui/cover/CoverReportDialog.h"
#include "ui/cover/CoverWidgets.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Goes through the ISO yyyy-MM-dd text, the form TCoverDate::Parse reads, and dereferences its
// result.
TCoverDate DateOf(const QDate& date) { return *TCoverDate::Parse(date.toString(Qt::ISODate).toStdString()); }

// The teachers table's columns: the name with its absence tick, the periods box, and the free-text
// reason.
enum TeacherColumn { kName, kPeriods, kReason };

// Every column as wide as its heading, texts and widgets, so that nothing is cut or wasted.
void FitColumns(QTableWidget& table) {
  const QFontMetrics metrics = table.fontMetrics();
  for (int column = 0; column < table.columnCount(); ++column) {
    // Starts from the heading's width, so a column whose cells are all narrow still shows its
    // heading in full.
    int width = ColumnWidthFor(table, table.horizontalHeaderItem(column)->text(), 0);
    for (int row = 0; row < table.rowCount(); ++row) {
      if (const QWidget* widget = table.cellWidget(row, column)) width = std::max(width, widget->sizeHint().width() + 4);
      // Text gets 16 pixels of padding, plus 24 for a tick box. A 100-pixel checkable name needs
      // 140, and a plain 100-pixel reason needs 116.
      if (const QTableWidgetItem* item = table.item(row, column))
        width = std::max(width, metrics.horizontalAdvance(item->text()) + 16 + (item->flags() & Qt::ItemIsUserCheckable ? 24 : 0));
    }
    table.setColumnWidth(column, width);
  }
}

// The periods of an absence as one choice: the whole day, one period, or a run of periods. Words
// between the numbers, so that no dash turns the run around in right-to-left text.
int PeriodsKey(int first, int last) { return first * 100 + last; }

// Lists every run of periods once, with first no later than last. For a 7-period day that is 1 +
// 7·8/2 = 29 entries: the whole day, then 1, 1–2 … 1–7, 2, 2–3, and so on.
QComboBox* PeriodsBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // The key 0 (first 0, last 0) stands for the whole day; Absences turns it back into first 0.
  box->addItem(QStringLiteral("اليوم كله"), PeriodsKey(0, 0));
  const int periods = School().DayLen();
  for (int first = 1; first <= periods; ++first) {
    box->addItem(QStringLiteral("الحصة %1").arg(first), PeriodsKey(first, first));
    for (int last = first + 1; last <= periods; ++last)
      box->addItem(QStringLiteral("الحصص %1 إلى %2").arg(first).arg(last), PeriodsKey(first, last));
  }
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

}  // namespace

TDailyCoverForm::TDailyCoverForm(Shell& shell)
    : TGeneralInputForm(WindowId::DailyCover, shell), fChooseFile(ChooseFileWithDialog) {
  setWindowTitle(QStringLiteral("الغياب والاحتياط اليومي"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(BuildTopRow(central));

  // The absent teachers on the right, their lessons beside them: one above the other, a screen of
  // 768 pixels left room for three or four rows of each.
  auto* split = new QSplitter(Qt::Horizontal, central);
  auto* teachersBox = new QWidget(split);
  auto* teachersLayout = new QVBoxLayout(teachersBox);
  teachersLayout->setContentsMargins(0, 0, 0, 0);
  auto* teachersLabel = new QLabel(QStringLiteral("المعلمون الغائبون (ضع علامة أمام الغائب)"), teachersBox);
  fTeachers = CoverTable({QStringLiteral("المعلم"), QStringLiteral("الغياب"), QStringLiteral("السبب")}, teachersBox);
  fTeachers->setObjectName(QStringLiteral("teachers"));
  teachersLabel->setBuddy(fTeachers);
  teachersLayout->addWidget(teachersLabel);
  teachersLayout->addWidget(fTeachers, 1);

  auto* linesBox = new QWidget(split);
  auto* linesLayout = new QVBoxLayout(linesBox);
  linesLayout->setContentsMargins(0, 0, 0, 0);
  auto* linesLabel = new QLabel(QStringLiteral("الحصص المطلوب تغطيتها"), linesBox);
  fLines = CoverTable({QStringLiteral("الحصة"), QStringLiteral("الشعبة"), QStringLiteral("المادة"),
                      QStringLiteral("المعلم الغائب"), QStringLiteral("المعلم البديل (نوع التغطية)")},
                     linesBox);
  fLines->setObjectName(QStringLiteral("lines"));
  // The lines' texts are read-only; the cover changes only through the choice box in the last
  // column.
  fLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
  linesLabel->setBuddy(fLines);
  fSummary = new QLabel(linesBox);
  fSummary->setWordWrap(true);
  linesLayout->addWidget(linesLabel);
  linesLayout->addWidget(fLines, 1);
  linesLayout->addWidget(fSummary);
  split->addWidget(teachersBox);
  split->addWidget(linesBox);
  split->addWidget(BuildFreeRooms(split));
  // Stops the splitter from squeezing any pane to nothing; the stretch factors below share spare
  // width 2:3:1 between teachers, lines and free rooms.
  split->setChildrenCollapsible(false);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);
  split->setStretchFactor(2, 1);
  layout->addWidget(split, 1);
  layout->addWidget(BuildButtons(central));
  setCentralWidget(central);

  // Only a change in the name column, that is the tick, proposes again. A typed reason is picked
  // up the next time Absences runs. fFilling hides the itemChanged signals that FillTeachers
  // raises by setting items.
  connect(fTeachers, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!fFilling && item->column() == kName) RunGuarded([this] { Propose(); });
  });
  // The free rooms follow the line the person is on: where the class could go instead.
  connect(fLines, &QTableWidget::currentCellChanged, this, [this](int row) {
    // Skips rows outside the cover's lines, such as −1 when the table is emptied.
    if (fFilling || !fCover || row < 0 || row >= static_cast<int>(fCover->Lines().size())) return;
    // Moves the free-rooms period to the line's period. The box's currentIndexChanged then refills
    // the room list.
    fFreePeriod->setCurrentIndex(fFreePeriod->findData(fCover->Lines()[static_cast<size_t>(row)].period));
  });
  connect(&shell.Document(), &DesktopDocument::Replaced, this, [this](bool) { Reread(); });
  connect(&shell.Document(), &DesktopDocument::Changed, this, [this] { Reread(); });
  resize(1180, 680);
  // Fills the window once, in the same way as a later document change.
  Reread();
}

// The history file sits beside the working data file named by DefaultFileName.
std::filesystem::path TDailyCoverForm::HistoryFile() {
  return TCoverHistory::BesideDataFile(TDataFile::DataPath(DefaultFileName));
}

QWidget* TDailyCoverForm::BuildTopRow(QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* dateLabel = new QLabel(QStringLiteral("ال&تاريخ"), row);
  fDate = CoverDateBox(QDate::currentDate(), row);
  fDate->setObjectName(QStringLiteral("date"));
  dateLabel->setBuddy(fDate);
  fDayLabel = new QLabel(row);
  fDayLabel->setObjectName(QStringLiteral("day"));
  auto* maxLabel = new QLabel(QStringLiteral("الحد الأعلى لحصص الاحتياط للمعلم في اليوم"), row);
  fDailyMax = new QSpinBox(row);
  fDailyMax->setObjectName(QStringLiteral("dailyMax"));
  // The daily maximum of cover periods per teacher is kept between 0 and 10.
  fDailyMax->setRange(0, 10);
  fDailyMax->setValue(kDefaultDailyCoverMax);
  maxLabel->setBuddy(fDailyMax);
  layout->addWidget(dateLabel);
  layout->addWidget(fDate);
  layout->addWidget(fDayLabel, 1);
  layout->addWidget(maxLabel);
  layout->addWidget(fDailyMax);
  // A new date or maximum proposes at once, with the current ticks.
  connect(fDate, &QDateEdit::dateChanged, this, [this] { RunGuarded([this] { Propose(); }); });
  connect(fDailyMax, &QSpinBox::valueChanged, this, [this] { RunGuarded([this] { Propose(); }); });
  return row;
}

QWidget* TDailyCoverForm::BuildFreeRooms(QWidget* parent) {
  fFreePanel = new QWidget(parent);
  fFreePanel->setObjectName(QStringLiteral("freeRoomsPanel"));
  auto* layout = new QVBoxLayout(fFreePanel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("القاعات الشاغرة في ال&حصة"), fFreePanel);
  fFreePeriod = new QComboBox(fFreePanel);
  fFreePeriod->setObjectName(QStringLiteral("freePeriod"));
  fFreePeriod->setAccessibleName(QStringLiteral("حصة القاعات الشاغرة"));
  label->setBuddy(fFreePeriod);
  fFreeRooms = new QListWidget(fFreePanel);
  fFreeRooms->setObjectName(QStringLiteral("freeRooms"));
  fFreeRooms->setAccessibleName(QStringLiteral("القاعات الشاغرة"));
  fFreeRooms->setToolTip(QStringLiteral("قاعات لا درس فيها في هذه الحصة وليست محجوبة فيها"));
  layout->addWidget(label);
  layout->addWidget(fFreePeriod);
  layout->addWidget(fFreeRooms, 1);
  // Each period chosen in the box refills the list of free rooms for it.
  connect(fFreePeriod, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { FillFreeRooms(); }); });
  return fFreePanel;
}

QWidget* TDailyCoverForm::BuildButtons(QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  fConfirm = new QPushButton(QStringLiteral("ا&عتماد"), row);
  fConfirm->setToolTip(QStringLiteral("حفظ غياب هذا اليوم وتغطيته في سجل المدرسة"));
  fPrint = new QPushButton(QStringLiteral("&طباعة الكشف"), row);
  fSlips = new QPushButton(QStringLiteral("طباعة أوراق الت&كليف"), row);
  fSlips->setToolTip(QStringLiteral("الكشف ومعه ورقة لكل معلم بديل بحصصه"));
  fPdf = new QCheckBox(QStringLiteral("حفظ كملف PDF بدلاً من الطابعة"), row);
  auto* report = new QPushButton(QStringLiteral("تقرير ال&فصل"), row);
  for (QWidget* w : std::initializer_list<QWidget*>{fConfirm, fPrint, fSlips, fPdf}) layout->addWidget(w);
  layout->addStretch(1);
  layout->addWidget(report);
  connect(fConfirm, &QPushButton::clicked, this, [this] { RunGuarded([this] { Confirm(); }); });
  connect(fPrint, &QPushButton::clicked, this, [this] { RunGuarded([this] { PrintSheet(false); }); });
  connect(fSlips, &QPushButton::clicked, this, [this] { RunGuarded([this] { PrintSheet(true); }); });
  connect(report, &QPushButton::clicked, this, [this] { RunGuarded([this] { ShowReport(); }); });
  return row;
}

void TDailyCoverForm::Reread() {
  // Without a history file, OpenHistory returns null and the box keeps its value. The blocker
  // keeps the stored maximum from proposing before the teachers are rebuilt.
  if (const auto history = OpenHistory(false)) {
    const QSignalBlocker quiet(fDailyMax);
    fDailyMax->setValue(DailyCoverMax(*history));
  }
  // The teachers come first because rebuilding them drops fCover. The columns are set before
  // Propose, since FillLines places the room text and the choice box by column count.
  FillTeachers();
  SetLineColumns();
  FillFreePeriods();
  Propose();
}

// With 5 headings the cover box sits in column 4; with the room's column it sits in column 5.
int TDailyCoverForm::CoverColumn() const { return fLines->columnCount() - 1; }

void TDailyCoverForm::SetLineColumns() {
  QStringList headings{QStringLiteral("الحصة"), QStringLiteral("الشعبة"), QStringLiteral("المادة"),
                       QStringLiteral("المعلم الغائب"), QStringLiteral("المعلم البديل (نوع التغطية)")};
  // The room goes after the subject and before the absent teacher.
  if (School().HasRooms()) headings.insert(3, QStringLiteral("القاعة"));
  fLines->setColumnCount(static_cast<int>(headings.size()));
  fLines->setHorizontalHeaderLabels(headings);
  fFreePanel->setVisible(School().HasRooms());
}

void TDailyCoverForm::FillFreePeriods() {
  const QSignalBlocker quiet(fFreePeriod);
  // Keeps the chosen period across a refill; an empty box starts from period 1.
  const int chosen = fFreePeriod->currentData().isValid() ? fFreePeriod->currentData().toInt() : 1;
  fFreePeriod->clear();
  for (int period = 1; period <= School().DayLen(); ++period)
    fFreePeriod->addItem(QStringLiteral("الحصة %1").arg(period), period);
  // A period that no longer exists, for example 8 after the day shrinks to 7, gives −1 from
  // findData, and the max turns that into the first entry.
  fFreePeriod->setCurrentIndex(std::max(0, fFreePeriod->findData(chosen)));
}

void TDailyCoverForm::FillFreeRooms() {
  fFreeRooms->clear();
  const int day = SchoolDay();
  // The list stays empty in a school without rooms, on a day the school does not work, or with no
  // period chosen.
  if (!School().HasRooms() || day == 0 || !fFreePeriod->currentData().isValid()) return;
  const std::vector<const tRoom*> rooms = FreeRoomsAt(day, fFreePeriod->currentData().toInt());
  for (const tRoom* room : rooms) fFreeRooms->addItem(Q(room->name()));
  if (rooms.empty()) {
    auto* none = new QListWidgetItem(QStringLiteral("لا قاعة شاغرة في هذه الحصة"), fFreeRooms);
    // Enabled but not selectable, so the notice cannot be taken for a room.
    none->setFlags(Qt::ItemIsEnabled);
  }
}

void TDailyCoverForm::FillTeachers() {
  fFilling = true;
  fCover.reset();  // it points at the teachers
  // Emptying first drops the old rows' items and period boxes before the new count is set.
  fTeachers->setRowCount(0);
  fTeachers->setRowCount(School().TeacherCount());
  for (int row = 0; row < School().TeacherCount(); ++row) {
    auto* name = new QTableWidgetItem(Q(School().GetTeacher(row)->name()));
    // No edit flag: the name can be ticked and selected but not retyped.
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    name->setCheckState(Qt::Unchecked);
    fTeachers->setItem(row, kName, name);
    QComboBox* periods = PeriodsBox(fTeachers);
    fTeachers->setCellWidget(row, kPeriods, periods);
    fTeachers->setItem(row, kReason, new QTableWidgetItem());
    // Each period box proposes on change, except while the table is being filled.
    connect(periods, &QComboBox::currentIndexChanged, this, [this] {
      if (!fFilling) RunGuarded([this] { Propose(); });
    });
  }
  FitColumns(*fTeachers);
  fFilling = false;
}

void TDailyCoverForm::SetAbsent(int teacher, bool absent, int first, int last) {
  auto* periods = qobject_cast<QComboBox*>(fTeachers->cellWidget(teacher, kPeriods));
  fFilling = true;
  // A whole-day absence always uses key 0, whatever last is. Periods 2 to 4 give key 204.
  periods->setCurrentIndex(periods->findData(PeriodsKey(first, first > 0 ? last : 0)));
  fFilling = false;
  // The combo change above is hidden by fFilling, so the tick's itemChanged is what proposes.
  fTeachers->item(teacher, kName)->setCheckState(absent ? Qt::Checked : Qt::Unchecked);  // proposes
}

int TDailyCoverForm::SchoolDay() const {
  return SchoolDayOf(DateOf(fDate->date()), School().SchoolRec().FirstDay(), School().DayCount());
}

// Row positions match the school's teacher positions, since FillTeachers built one row per teacher
// in order.
std::vector<TAbsence> TDailyCoverForm::Absences() const {
  std::vector<TAbsence> absences;
  for (int row = 0; row < fTeachers->rowCount(); ++row) {
    if (fTeachers->item(row, kName)->checkState() != Qt::Checked) continue;
    // Decodes the key: 204 gives first 2 and last 4, and 0 gives the whole day (0, 0).
    const int key = qobject_cast<QComboBox*>(fTeachers->cellWidget(row, kPeriods))->currentData().toInt();
    absences.push_back(
        {School().GetTeacher(row), key / 100, key % 100, fTeachers->item(row, kReason)->text().toStdString()});
  }
  return absences;
}

void TDailyCoverForm::Propose() {
  const TCoverDate date = DateOf(fDate->date());
  const int day = SchoolDay();
  const QString dayText = Q(CoverDayText(date));
  // On a day the school does not work there is no cover; FillLines then empties the lines and
  // disables confirming and printing.
  if (day == 0) {
    fCover.reset();
    fDayLabel->setText(dayText + QStringLiteral(" — ليس من أيام الدوام في هذه المدرسة. اختر يوماً آخر."));
  } else {
    fDayLabel->setText(dayText + QStringLiteral(" — اليوم %1 من أسبوع المدرسة").arg(day));
    // The history may be null when no file exists yet; ProposeDay receives it as a null pointer.
    const auto history = OpenHistory(false);
    fCover = std::make_unique<TDailyCover>(ProposeDay(history.get(), date, day, Absences(), fDailyMax->value()));
  }
  FillLines();
}

void TDailyCoverForm::FillLines() {
  fFilling = true;
  fLines->setRowCount(0);
  const int count = fCover ? static_cast<int>(fCover->Lines().size()) : 0;
  fLines->setRowCount(count);
  int uncovered = 0;
  for (int row = 0; row < count; ++row) {
    const TCoverLine& line = fCover->Lines()[static_cast<size_t>(row)];
    QStringList texts{QString::number(line.period), Q(line.sections), Q(line.subject), Q(line.absent->name())};
    // A lesson without a room shows a dash.
    if (School().HasRooms()) texts.insert(3, line.room.empty() ? QStringLiteral("—") : Q(line.room));
    for (int column = 0; column < texts.size(); ++column) fLines->setItem(row, column, new QTableWidgetItem(texts[column]));
    uncovered += line.cover == nullptr ? 1 : 0;
    auto* choices = new QComboBox(fLines);
    choices->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each entry is a teacher with the kind of cover, or the no-cover entry when the choice has no
    // teacher.
    for (const TCoverChoice& choice : fCover->Choices(static_cast<size_t>(row))) {
      choices->addItem(choice.teacher ? Q(choice.teacher->name()) + QStringLiteral(" (") +
                                            QString::fromUtf8(CoverKindText(choice.kind)) + QStringLiteral(")")
                                      : QString::fromUtf8(kUncoveredChoice));
      // Selects the entry that matches the line's current cover and kind.
      if (choice.teacher == line.cover && choice.kind == line.kind) choices->setCurrentIndex(choices->count() - 1);
    }
    if (line.cover == nullptr) choices->setStyleSheet(QStringLiteral("color: darkred"));
    fLines->setCellWidget(row, CoverColumn(), choices);
    // activated fires only on the person's pick, not on setCurrentIndex above, so filling does not
    // call ChooseCover. The row is captured by value for each box.
    connect(choices, &QComboBox::activated, this, [this, row](int index) { RunGuarded([=, this] { ChooseCover(row, index); }); });
  }
  FitColumns(*fLines);
  fFilling = false;
  if (!fCover) {
    fSummary->clear();
  } else if (fCover->Absences().empty()) {
    fSummary->setText(QStringLiteral("لم تحدد أي معلم غائب."));
  } else {
    // For 6 lines with 2 uncovered, the summary reads 6 lessons: 4 covered, 2 without cover.
    fSummary->setText(QStringLiteral("%1 حصة للغائبين: %2 مغطاة، %3 بلا تغطية.").arg(count).arg(count - uncovered).arg(uncovered));
  }
  // Confirming and printing need a cover, which exists only on a school day.
  for (QPushButton* button : {fConfirm, fPrint, fSlips}) button->setEnabled(fCover != nullptr);
  // Also follows a change of day, since FillFreeRooms reads SchoolDay.
  FillFreeRooms();  // the day may have changed
}

void TDailyCoverForm::ChooseCover(int line, int choice) {
  if (!fCover) return;
  // Asks for the same list the box was filled from, so the index names the same entry;
  // out-of-range indexes are ignored.
  const std::vector<TCoverChoice> choices = fCover->Choices(static_cast<size_t>(line));
  if (choice < 0 || choice >= static_cast<int>(choices.size())) return;
  fCover->Choose(static_cast<size_t>(line), choices[static_cast<size_t>(choice)]);
  FillLines();  // the teacher's other choices of the period and the day change with it
}

std::unique_ptr<TCoverHistory> TDailyCoverForm::OpenHistory(bool create) {
  const std::filesystem::path file = HistoryFile();
  std::error_code ec;
  // Reading never creates the file: a missing history returns null without a message.
  if (!create && !std::filesystem::exists(file, ec)) return nullptr;
  std::string error;
  const THistoryAccess access = create ? THistoryAccess::Write : THistoryAccess::Read;
  auto history = TCoverHistory::Open(file, error, 5000, access);
  // Any failure to open is reported here, so callers only check for null.
  if (history == nullptr) {
    ShowInfo(error, kErrorCaption);
    return nullptr;
  }
  // A history is matched to the school by its name and city.
  const THistorySchool school{School().SchoolRec().name(), School().SchoolRec().City()};
  if (!history->Serves(school)) {
    const std::string text = OtherSchoolText(file, *history->School(), school);
    history.reset();
    if (!create) {
      // Said once, not at every reread of the window.
      if (fToldOtherSchool != school.name) ShowInfo(text, kWarningCaption);
      fToldOtherSchool = school.name;
      return nullptr;
    }
    // Only when confirming can the person set the other school's history aside and start a new
    // file in its place.
    if (AskYesNo(text + "\n\nهل أبدأ سجلاً جديداً لهذه المدرسة؟", kConfirmCaption) != Button::Yes) return nullptr;
    // An empty path from SetAside means it failed; the file is then reopened fresh for writing.
    if (TCoverHistory::SetAside(file, error).empty() ||
        (history = TCoverHistory::Open(file, error, 5000, access)) == nullptr) {
      ShowInfo(error, kErrorCaption);
      return nullptr;
    }
  }
  // A new history that has no school yet is stamped with this one before the day is written.
  if (create && !history->School() && !history->KeepFor(school, error)) {
    ShowInfo(error, kErrorCaption);
    return nullptr;
  }
  return history;
}

void TDailyCoverForm::Confirm() {
  if (!fCover) return;
  if (fCover->Absences().empty()) {
    ShowInfo("لم تحدد أي معلم غائب في هذا اليوم. ضع علامة أمام المعلمين الغائبين ثم اضغط اعتماد.");
    return;
  }
  // Opens for writing, creating the file if needed, or after the person agrees to set aside
  // another school's history.
  const auto history = OpenHistory(true);
  if (history == nullptr) return;
  // The confirming user comes from the USER environment variable, or is empty when it is unset.
  const char* user = std::getenv("USER");
  const std::string by = user != nullptr ? user : "";
  std::string error;
  const TCoverDate date = DateOf(fDate->date());
  // The daily maximum is stored first, so that the next Reread restores it; either failure shows
  // the error and stops.
  if (!history->SetSetting("daily_max", std::to_string(fDailyMax->value()), error) ||
      !history->SaveDay(RecordOfDay(*fCover, date, by), error)) {
    ShowInfo(error, kErrorCaption);
    return;
  }
  ShowOutcome(QStringLiteral("اعتُمد يوم ") + Q(CoverDayText(date)) + QStringLiteral(" في سجل الاحتياط"));
}

void TDailyCoverForm::PrintSheet(bool slips) {
  if (!fCover) return;
  TCoverSheetPrintout printout(*fCover, CoverDayText(DateOf(fDate->date())), slips);
  QString outcome;
  // The same printout serves the sheet alone or the sheet with one slip per covering teacher. Only
  // a finished print reports its outcome.
  const TPrintResult result =
      PrintOnPrinterOrPdf(this, fPdf->isChecked(), fChooseFile, slips ? "أوراق التكليف" : "كشف الاحتياط",
                          fDate->date(), [&](TPrintDevice& device) { return PrintReport(printout, device); }, outcome);
  if (result == TPrintResult::Printed) ShowOutcome(outcome);
}

void TDailyCoverForm::ShowReport() {
  const auto history = OpenHistory(false);
  if (history == nullptr) {
    // Gives the hint only when the file is missing; other failures were already reported by
    // OpenHistory.
    if (!std::filesystem::exists(HistoryFile()))
      ShowInfo("لا يوجد سجل احتياط بعد. اعتمد يوماً أولاً، ثم اعرض تقرير الفصل.");
    return;
  }
  const TCoverDate today = DateOf(fDate->date());
  // The report covers from the term's start, as TermStart finds it, up to the window's date.
  auto* dialog = new TCoverReportDialog(HistoryFile(), TermStart(*history, today), today, this, fChooseFile);
  // The dialog is freed when closed; open() shows it modal to this window and returns at once.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace vantorel
