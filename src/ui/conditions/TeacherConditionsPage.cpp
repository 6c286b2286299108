/*
 * Shows one teacher's limits at a time in two grids, a day grid of maxima and a single row of
 * period limits, and keeps a warning visible when the stored totals fall short of the teacher's
 * load. Choosing a list row moves the shared CurrentIndex and refills the grids from the school
 * data. The Edit button unlocks the grids and locks the list; Correct reads every limit cell and
 * applies them in one fDocument.Edit step that ends with School().CheckMatch(). The fFilling flag
 * is raised whenever the code itself writes the list or the grids, so the row-change and
 * item-change handlers ignore those writes.
 */
#include "ui/conditions/TeacherConditionsPage.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ArabicText.h"
#include "base/PersonPort.h"
#include "base/Utils.h"
#include "engine/SuitableLimits.h"
#include "model/CurrentIndex.h"
#include "model/Teacher.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/conditions/LimitCells.h"
#include "ui/conditions/PageWidgets.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The day grid: a heading row, one row per school day, the total row; a heading column, the
// current periods, the maxima.
constexpr int kCurrentColumn = 1;
// Rows run 0 for headings, 1 to DayCount for days and DayCount+1 for the total, so a day number is
// also its row. The same holds for periods and columns in the period grid.
constexpr int kMaxColumn = 2;
// The period grid: the heading row and the limit row; the heading column, one column per period,
// the total column.
constexpr int kLimitRow = 1;
// The fixed height of every row in both grids, passed to FitGrid.
constexpr int kRowHeight = 30;

}  // namespace

TTeacherConditionsPage::TTeacherConditionsPage(DesktopDocument& document, QWidget* parent)
    : QWidget(parent), fDocument(document) {
  auto* layout = new QHBoxLayout(this);
  // Right to left: the teacher list on the right, the limits on the left.
  auto* listSide = new QVBoxLayout();
  auto* listLabel = new QLabel(QStringLiteral("المعلمين:"), this);
  fTeachers = new QListWidget(this);
  fTeachers->setObjectName(QStringLiteral("teachers"));
  // This is a floor only; FillTeacherList widens the list to its longest entry, up to 460.
  fTeachers->setMinimumWidth(300);
  listLabel->setBuddy(fTeachers);
  listSide->addWidget(listLabel);
  listSide->addWidget(fTeachers, 1);
  layout->addLayout(listSide);

  auto* limits = new QVBoxLayout();
  limits->addWidget(BuildGrids());
  limits->addWidget(BuildWarning());
  limits->addStretch(1);
  auto* buttons = new QHBoxLayout();
  fEdit = HintedButton(QStringLiteral("ت&عديل"),
                       QStringLiteral("إمكانية تعديل عدد الحصص التي يمكن أن يعطيها هذا المعلم في أيام الأسبوع"), this);
  fCorrect = HintedButton(QStringLiteral("ت&صحيح"),
                          QStringLiteral("حفظ التغيرات التي أجريتها على عدد الحصص في كل يوم لهذا المعلم"), this);
  fCancel = HintedButton(QStringLiteral("إلغا&ء"),
                         QStringLiteral("إلغاء التغيرات التي أجريتها على عدد الحصص في كل يوم لهذا المعلم"), this);
  fCalculate = HintedButton(QStringLiteral("&احسب القيم المناسبة"),
                            QStringLiteral("حساب القيم المناسبة لهذا المعلم لتكرارها في كل حصة"), this);
  SetHelpTopic(fCalculate, 28200);
  // Edit shares the row with Correct and Cancel, but SetEditing shows either Edit alone or the
  // other two, never all three.
  for (QPushButton* button : {fEdit, fCorrect, fCancel}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(fCalculate);
  limits->addLayout(buttons);
  layout->addLayout(limits, 1);

  // clear() and setCurrentRow() inside FillTeacherList emit this signal too, and clear() reports
  // row -1; both cases are ignored, so only a person's choice moves CurrentIndex. The index is set
  // before ShowLimits because CurrentTeacher reads it back.
  connect(fTeachers, &QListWidget::currentRowChanged, this, [this](int row) {
    if (fFilling || row < 0) return;
    RunGuarded([this, row] {
      CurrentIndex().SetTeacher(row);
      ShowLimits();
    });
  });
  // Every button action goes through RunGuarded, like the list and the pop-up actions.
  connect(fEdit, &QPushButton::clicked, this, [this] { RunGuarded([this] { StartEditing(); }); });
  connect(fCorrect, &QPushButton::clicked, this, [this] { RunGuarded([this] { StoreLimits(); }); });
  connect(fCancel, &QPushButton::clicked, this, [this] { RunGuarded([this] { CancelEditing(); }); });
  connect(fCalculate, &QPushButton::clicked, this, [this] { RunGuarded([this] { CalculateSuitableValues(); }); });
  // Typing into either grid refreshes both totals at once. Writes made while filling are skipped,
  // and UpdateTotals raises fFilling around its own writes so the total cells it sets do not call
  // it again.
  for (QTableWidget* grid : {fDays, fPeriods}) {
    connect(grid, &QTableWidget::itemChanged, this, [this] {
      if (!fFilling) UpdateTotals();
    });
  }

  setTabOrder(fTeachers, fDays);
  setTabOrder(fDays, fPeriods);
  setTabOrder(fPeriods, fEdit);
  setTabOrder(fEdit, fCorrect);
  setTabOrder(fCorrect, fCancel);
  setTabOrder(fCancel, fCalculate);
  setTabOrder(fCalculate, fWarningButton);
  // The page starts in viewing mode: grids disabled, list and Calculate enabled.
  SetEditing(false);
}

QWidget* TTeacherConditionsPage::BuildGrids() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  fDays = new QTableWidget(box);
  fDays->setObjectName(QStringLiteral("days"));
  const QString dayHint = QStringLiteral("كم حصة على الأكثر يستطيع المعلم أن يعمل في كل يوم؟");
  fDays->setToolTip(dayHint);
  fDays->setStatusTip(dayHint);
  UseLimitCells(*fDays);
  fPeriods = new QTableWidget(box);
  fPeriods->setObjectName(QStringLiteral("periods"));
  const QString periodHint = QStringLiteral("كم يوم على الأكثر يستطيع المعلم أن يعمل في كل حصة؟");
  fPeriods->setToolTip(periodHint);
  fPeriods->setStatusTip(periodHint);
  UseLimitCells(*fPeriods);
  // Both grids get the same pop-up; BoundAllTeachers tells them apart by the pointer it is given.
  AddBoundMenu(fDays);
  AddBoundMenu(fPeriods);
  layout->addWidget(fDays, 0, Qt::AlignLeading);
  layout->addWidget(fPeriods, 0, Qt::AlignLeading);
  return box;
}

// The red note stays hidden until CheckWarning finds a total below the load; its button reports
// the current teacher's TotalHours in a message.
QWidget* TTeacherConditionsPage::BuildWarning() {
  fWarning = new QWidget(this);
  fWarning->setObjectName(QStringLiteral("warning"));
  auto* layout = new QHBoxLayout(fWarning);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* picture = new QLabel(fWarning);
  picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  auto* label = new QLabel(QStringLiteral("المجموع أقل من النصاب"), fWarning);
  label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  fWarningButton = HintedButton(QStringLiteral("العمل"), QStringLiteral("كيف يتم حل المشكلة"), fWarning);
  SetHelpTopic(fWarningButton, 29200);
  layout->addWidget(picture);
  layout->addWidget(label);
  layout->addWidget(fWarningButton);
  layout->addStretch(1);
  connect(fWarningButton, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      if (const tTeacher* teacher = CurrentTeacher())
        ShowInfo("يجب أن يكون المجموع أكبر أو يساوي النصاب " + std::to_string(teacher->TotalHours()), kErrorCaption);
    });
  });
  fWarning->hide();
  return fWarning;
}

// With ActionsContextMenu the grid's own action list becomes its right-click menu, so adding the
// two actions is all the menu needs. Each action captures its grid, so the bound acts on whichever
// grid was right-clicked.
void TTeacherConditionsPage::AddBoundMenu(QTableWidget* grid) {
  grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* upper = new QAction(QStringLiteral("حد أعلى لكل المدرسين"), grid);
  upper->setObjectName(QStringLiteral("upperBound"));
  auto* lower = new QAction(QStringLiteral("حد أدنى لكل المدرسين"), grid);
  lower->setObjectName(QStringLiteral("lowerBound"));
  connect(upper, &QAction::triggered, this,
          [this, grid] { RunGuarded([this, grid] { BoundAllTeachers(grid, true); }); });
  connect(lower, &QAction::triggered, this,
          [this, grid] { RunGuarded([this, grid] { BoundAllTeachers(grid, false); }); });
  grid->addAction(upper);
  grid->addAction(lower);
}

// Answers null only when the school has no teachers; otherwise it answers the teacher at
// CurrentIndex().Teacher().
tTeacher* TTeacherConditionsPage::CurrentTeacher() const {
  return School().TeacherCount() > 0 ? School().GetTeacher(CurrentIndex().Teacher()) : nullptr;
}

// The empty case is checked first, so neither the list nor the grids are touched; false tells the
// caller the page has nothing to show.
bool TTeacherConditionsPage::Build() {
  if (School().TeacherCount() == 0) {
    ShowInfo("من فضلك أدخل بيانات المعلمين أولاً.", "");
    return false;
  }
  FillTeacherList();
  ShowLimits();
  return true;
}

void TTeacherConditionsPage::FillTeacherList() {
  fFilling = true;
  fTeachers->clear();
  // Each entry is the teacher's InfoStr(25) text. It is led by the MarkBefore("#", "") text when
  // RemainHours is above zero, and by a single space otherwise.
  for (const tTeacher* teacher : School().Teachers())
    fTeachers->addItem(Text((teacher->RemainHours() > 0 ? MarkBefore("#", "") : " ") + teacher->InfoStr(25)));
  // The stored row is restored while fFilling is still set, so the handler does not rerun
  // ShowLimits. The width then follows the longest entry plus the frame and 24 pixels, clamped to
  // 300–460: a hint of 200 with a 1-pixel frame gives 226, so 300 is used.
  fTeachers->setCurrentRow(CurrentIndex().Teacher());
  // As wide as the longest entry needs, within reason.
  fTeachers->setMinimumWidth(std::clamp(fTeachers->sizeHintForColumn(0) + 2 * fTeachers->frameWidth() + 24, 300, 460));
  fFilling = false;
}

// Returns at once when there are no teachers. Totals come after fFilling is lowered because
// UpdateTotals reads the freshly filled cells. CheckWarning compares the teacher's stored totals,
// not what the grid shows.
void TTeacherConditionsPage::ShowLimits() {
  const tTeacher* teacher = CurrentTeacher();
  if (teacher == nullptr) return;
  FinishTyping(*fDays);
  FinishTyping(*fPeriods);
  fFilling = true;
  FillDayGrid(*teacher);
  FillPeriodGrid(*teacher);
  fFilling = false;
  UpdateTotals();
  CheckWarning(*teacher);
}

// The grid is rebuilt from scratch each time, so a change in DayCount simply changes its shape.
// With 5 days it has 7 rows with the total in row 6, and three columns for name, current periods
// and maximum.
void TTeacherConditionsPage::FillDayGrid(const tTeacher& teacher) {
  const int days = School().DayCount();
  fDays->clear();
  fDays->setRowCount(days + 2);
  fDays->setColumnCount(3);
  const QString current = QStringLiteral("عدد الحصص الحالي");
  const QString allowed = QStringLiteral("عدد الحصص المسموح");
  fDays->setItem(0, 0, HeadingCell(QString()));
  fDays->setItem(0, kCurrentColumn, HeadingCell(current));
  fDays->setItem(0, kMaxColumn, HeadingCell(allowed));
  // The name column is as wide as the widest weekday name or the total's heading, whichever needs
  // more.
  QFontMetrics names(fDays->font());
  int nameWidth = 0;
  for (int day = 1; day <= days; ++day) {
    const QString name = Text(WeekdayName(day, School().FirstDay()));
    nameWidth = std::max(nameWidth, ColumnWidthFor(*fDays, name, 0));
    fDays->setItem(day, 0, HeadingCell(name));
    // The current column is shown, not typed, and holds the teacher's periods already placed on
    // that day.
    fDays->setItem(day, kCurrentColumn, ShownCell(Text(" " + PeriodCountText(teacher.CurrDailyHours(day)))));
    // A day holds at most the periods of the longest day: 10 and 11 are limits too.
    fDays->setItem(day, kMaxColumn, NumberCell(teacher.MaxOnDay(day), School().DayLen()));
  }
  const QString total = QStringLiteral("المجموع");
  fDays->setItem(days + 1, 0, HeadingCell(total));
  // Both total cells start empty; UpdateTotals writes only the maximum total, so the
  // current-column total stays blank.
  fDays->setItem(days + 1, kCurrentColumn, ShownCell(QString(), false));
  fDays->setItem(days + 1, kMaxColumn, ShownCell(QString(), false));
  fDays->setColumnWidth(0, std::max(nameWidth, ColumnWidthFor(*fDays, total, 90)));
  fDays->setColumnWidth(kCurrentColumn, ColumnWidthFor(*fDays, current, 165));
  fDays->setColumnWidth(kMaxColumn, ColumnWidthFor(*fDays, allowed, 165));
  FitGrid(*fDays, kRowHeight);
}

// One heading row and one limit row. With 7 periods there are 9 columns: the limits in columns 1–7
// and their total in column 8. Each period's limit is bounded by DayCount.
void TTeacherConditionsPage::FillPeriodGrid(const tTeacher& teacher) {
  const int periods = School().DayLen();
  fPeriods->clear();
  fPeriods->setRowCount(2);
  fPeriods->setColumnCount(periods + 2);
  const QString heading = QStringLiteral("الحصة ");
  const QString days = QStringLiteral("كم يوم؟");
  fPeriods->setItem(0, 0, HeadingCell(heading));
  fPeriods->setItem(kLimitRow, 0, HeadingCell(days));
  fPeriods->setColumnWidth(0, ColumnWidthFor(*fPeriods, days, 120));
  for (int period = 1; period <= periods; ++period) {
    fPeriods->setItem(0, period, HeadingCell(QString::number(period)));
    fPeriods->setItem(kLimitRow, period, NumberCell(teacher.MaxAtPeriod(period), School().DayCount()));
    fPeriods->setColumnWidth(period, 50);
  }
  const QString total = QStringLiteral("المجموع");
  fPeriods->setItem(0, periods + 1, HeadingCell(total));
  fPeriods->setItem(kLimitRow, periods + 1, ShownCell(QString(), false));
  fPeriods->setColumnWidth(periods + 1, ColumnWidthFor(*fPeriods, total, 80));
  FitGrid(*fPeriods, kRowHeight);
}

// The totals of what the grids show now, typing included; a cell without a number counts 0.
void TTeacherConditionsPage::UpdateTotals() {
  // Counts come from the grid shapes, so before the first fill both are negative (0 - 2) and
  // nothing is done. A blank or non-numeric cell adds 0: day maxima of 3, blank and 5 total 8.
  const int days = fDays->rowCount() - 2;
  const int periods = fPeriods->columnCount() - 2;
  if (days < 1 || periods < 1) return;
  int dayTotal = 0;
  for (int day = 1; day <= days; ++day) dayTotal += CellNumber(fDays->item(day, kMaxColumn)).value_or(0);
  int periodTotal = 0;
  for (int period = 1; period <= periods; ++period)
    periodTotal += CellNumber(fPeriods->item(kLimitRow, period)).value_or(0);
  // The flag keeps the itemChanged handler from re-entering through these two setText calls.
  fFilling = true;
  fDays->item(days + 1, kMaxColumn)->setText(QString::number(dayTotal));
  fPeriods->item(kLimitRow, periods + 1)->setText(QString::number(periodTotal));
  fFilling = false;
}

void TTeacherConditionsPage::CheckWarning(const tTeacher& teacher) {
  // If either total is below the load, the warning shows and a beep sounds each time the limits
  // are shown; both totals come from the stored data.
  const bool below =
      teacher.TotalMaxOnDay() < teacher.TotalHours() || teacher.TotalMaxAtPeriod() < teacher.TotalHours();
  fWarning->setVisible(below);
  if (below) Beep();
}

// The list and Calculate are disabled while editing, so neither the chosen teacher nor the data
// under the grids can change before Correct or Cancel.
void TTeacherConditionsPage::SetEditing(bool editing) {
  fEditing = editing;
  fEdit->setVisible(!editing);
  fCorrect->setVisible(editing);
  fCancel->setVisible(editing);
  fTeachers->setEnabled(!editing);
  fCalculate->setEnabled(!editing);
  fDays->setEnabled(editing);
  fPeriods->setEnabled(editing);
}

// Editing starts on the first day's maximum cell, with keyboard focus there.
void TTeacherConditionsPage::StartEditing() {
  if (CurrentTeacher() == nullptr) return;
  SetEditing(true);
  fDays->setCurrentCell(1, kMaxColumn);
  fDays->setFocus(Qt::OtherFocusReason);
}

// Does nothing outside editing mode. All cells are read before SetEditing(false) disables the
// grids; each becomes an optional value, empty where the cell holds no number.
void TTeacherConditionsPage::StoreLimits() {
  if (!fEditing) return;
  FinishTyping(*fDays);
  FinishTyping(*fPeriods);
  std::vector<std::optional<int>> days;
  for (int day = 1; day <= fDays->rowCount() - 2; ++day) days.push_back(CellNumber(fDays->item(day, kMaxColumn)));
  std::vector<std::optional<int>> periods;
  for (int period = 1; period <= fPeriods->columnCount() - 2; ++period)
    periods.push_back(CellNumber(fPeriods->item(kLimitRow, period)));
  SetEditing(false);
  const int teacher = CurrentIndex().Teacher();
  // All day and period limits of one Correct form a single undoable step, and CheckMatch runs
  // inside that same step after every setter.
  fDocument.Edit(*this, QStringLiteral("شروط المعلم"), [&] {
    tTeacher* t = School().GetTeacher(teacher);
    // A cell without a number keeps the teacher's value.
    for (size_t i = 0; i < days.size(); ++i)
      if (days[i]) t->SetMaxOnDay(static_cast<int>(i) + 1, *days[i]);
    for (size_t i = 0; i < periods.size(); ++i)
      if (periods[i]) t->SetMaxAtPeriod(static_cast<int>(i) + 1, *periods[i]);
    School().CheckMatch();
  });
}

// Leaving editing and then refilling from the data is what drops anything typed, since the grids
// are never written back.
void TTeacherConditionsPage::CancelEditing() {
  SetEditing(false);
  ShowLimits();
}

void TTeacherConditionsPage::CalculateSuitableValues() {
  {
    // The wait cursor is scoped to the calculation, so it is gone before the confirmation message
    // appears.
    const WaitCursor wait;
    fDocument.Edit(*this, QStringLiteral("احسب القيم المناسبة"), [] { CalculateSuitableTeacherLimits(School()); });
  }
  ShowInfo("تم حساب القيم المناسبة لشروط المعلمين", "");
}

// In the day grid, place is the current row's day number; in the period grid, it is the current
// column's period number. Headings and totals fall outside 1..DayCount or 1..DayLen and end the
// call. In the period grid the value always comes from the limit row, whatever row is current. A
// cell without a number makes no change.
void TTeacherConditionsPage::BoundAllTeachers(QTableWidget* grid, bool upper) {
  int place = 0;
  std::optional<int> value;
  if (grid == fDays) {
    place = grid->currentRow();
    if (place < 1 || place > School().DayCount()) return;  // a heading or the total
    value = CellNumber(grid->currentItem());
  } else if (grid == fPeriods) {
    place = grid->currentColumn();
    if (place < 1 || place > School().DayLen()) return;
    value = CellNumber(grid->item(kLimitRow, place));
  }
  if (!value) return;
  const bool days = grid == fDays;
  // Applying the bound to every teacher is one undoable step, named like the menu entry.
  fDocument.Edit(*this, upper ? QStringLiteral("حد أعلى لكل المدرسين") : QStringLiteral("حد أدنى لكل المدرسين"), [&] {
    if (days)
      upper ? School().CeilMaxOnDay(place, *value) : School().FloorMaxOnDay(place, *value);
    else
      upper ? School().CeilMaxAtPeriod(place, *value) : School().FloorMaxAtPeriod(place, *value);
  });
}

}  // namespace vantorel
