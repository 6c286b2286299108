/*
 * Puts a read-only grid of all subjects and their per-period limits above a two-row grid that
 * edits the limits of the selected subject. The selected subject is the shared CurrentIndex entry:
 * choosing a row stores it there and redraws the lower grid. Correct writes the lower grid's
 * numbers into that subject as one document edit. The calculate button has the school compute
 * values for all subjects as another edit. Build refuses when there are no subjects.
 */
#include "ui/conditions/SubjectConditionsPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "model/CurrentIndex.h"
#include "model/Subject.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/conditions/LimitCells.h"
#include "ui/conditions/PageWidgets.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

// Column 0 numbers the row and column 1 names the subject, so period p sits in column p + 1.
constexpr int kFirstPeriodColumn = 2;
// Row 0 of the repetition grid holds the period headings and row 1 holds the limits.
constexpr int kLimitRow = 1;

tSubject* CurrentSubject() {
  // This is null when there are no subjects; otherwise it is the subject at the shared index.
  return School().SubjectCount() > 0 ? School().GetSubject(CurrentIndex().Subject()) : nullptr;
}

}  // namespace

TSubjectConditionsPage::TSubjectConditionsPage(DesktopDocument& document, QWidget* parent)
    : QWidget(parent), fDocument(document) {
  auto* layout = new QVBoxLayout(this);
  fSubjects = new QTableWidget(this);
  fSubjects->setObjectName(QStringLiteral("subjects"));
  ApplyGridLook(*fSubjects);
  fSubjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fSubjects->setSelectionBehavior(QAbstractItemView::SelectRows);
  fSubjects->setSelectionMode(QAbstractItemView::SingleSelection);
  fSubjects->setTabKeyNavigation(false);
  fSubjects->verticalHeader()->hide();
  SetHelpTopic(fSubjects, 28300);
  layout->addWidget(fSubjects, 1);

  fRepetition = new QTableWidget(this);
  fRepetition->setObjectName(QStringLiteral("repetition"));
  UseLimitCells(*fRepetition);
  SetHelpTopic(fRepetition, 28300);
  layout->addWidget(fRepetition, 0, Qt::AlignLeading);

  auto* buttons = new QHBoxLayout();
  fCorrect = new QPushButton(QStringLiteral("&تصحيح"), this);
  fCalculate = new QPushButton(QStringLiteral("&احسب القيم المناسبة"), this);
  buttons->addWidget(fCorrect);
  buttons->addStretch(1);
  buttons->addWidget(fCalculate);
  layout->addLayout(buttons);

  // Refills move the current row too, through clear and setCurrentCell; fFilling keeps those moves
  // from changing the shared index.
  connect(fSubjects->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (fFilling || !current.isValid()) return;
            RunGuarded([this, row = current.row()] {
              CurrentIndex().SetSubject(row);
              ShowRepetition();
            });
          });
  connect(fCorrect, &QPushButton::clicked, this, [this] { RunGuarded([this] { StoreRepetition(); }); });
  connect(fCalculate, &QPushButton::clicked, this, [this] { RunGuarded([this] { CalculateSuitableValues(); }); });
  setTabOrder(fSubjects, fRepetition);
  setTabOrder(fRepetition, fCorrect);
  setTabOrder(fCorrect, fCalculate);
}

bool TSubjectConditionsPage::Build() {
  if (School().SubjectCount() == 0) {
    // Returning false keeps the restrictions window on the page it was on.
    ShowInfo("من فضلك أدخل المواد أولاً", "");
    return false;
  }
  FillSubjectGrid();
  ShowRepetition();
  return true;
}

void TSubjectConditionsPage::FillSubjectGrid() {
  // Each period gets its own column, so 7 periods give 9 columns.
  const int periods = School().DayLen();
  fFilling = true;
  fSubjects->clear();
  fSubjects->setColumnCount(kFirstPeriodColumn + periods);
  fSubjects->setRowCount(School().SubjectCount());
  QStringList headings{QStringLiteral("الرقم"), QStringLiteral("المادة")};
  for (int period = 1; period <= periods; ++period) headings << QStringLiteral("الحصة %1").arg(period);
  fSubjects->setHorizontalHeaderLabels(headings);
  int row = 0;
  for (const tSubject* subject : School().subjects()) {
    fSubjects->setItem(row, 0, ShownCell(QString::number(row + 1)));
    fSubjects->setItem(row, 1, ShownCell(QString::fromStdString(subject->name())));
    for (int period = 1; period <= periods; ++period)
      fSubjects->setItem(row, kFirstPeriodColumn + period - 1,
                         ShownCell(QString::number(subject->MaxAtPeriod(period))));
    ++row;
  }
  fSubjects->setColumnWidth(0, ColumnWidthFor(*fSubjects, headings[0], 52));
  fSubjects->resizeColumnToContents(1);
  // The name column takes its content width, but no less than the designed 150 or its heading's
  // width.
  fSubjects->setColumnWidth(1, std::max(fSubjects->columnWidth(1), ColumnWidthFor(*fSubjects, headings[1], 150)));
  for (int column = kFirstPeriodColumn; column < headings.size(); ++column)
    fSubjects->setColumnWidth(column, ColumnWidthFor(*fSubjects, headings[column], 60));
  // The shared selection is restored while fFilling is set, so it is not stored back.
  fSubjects->setCurrentCell(CurrentIndex().Subject(), 0);
  fFilling = false;
}

void TSubjectConditionsPage::ShowRepetition() {
  const tSubject* subject = CurrentSubject();
  if (subject == nullptr) return;
  // An editor left open on the previous subject's cell is committed before the grid is cleared.
  FinishTyping(*fRepetition);
  const int periods = School().DayLen();
  fRepetition->clear();
  fRepetition->setRowCount(2);
  // Column 0 holds the row headings, so period p sits in column p.
  fRepetition->setColumnCount(periods + 1);
  const QString repetition = QStringLiteral("التكرار");
  fRepetition->setItem(0, 0, HeadingCell(QStringLiteral("الحصة ")));
  fRepetition->setItem(kLimitRow, 0, HeadingCell(repetition));
  fRepetition->setColumnWidth(0, ColumnWidthFor(*fRepetition, repetition, 120));
  for (int period = 1; period <= periods; ++period) {
    fRepetition->setItem(0, period, HeadingCell(QString::number(period)));
    // A subject falls at a period at most once a day.
    fRepetition->setItem(kLimitRow, period, NumberCell(subject->MaxAtPeriod(period), School().DayCount()));
    fRepetition->setColumnWidth(period, 50);
  }
  // The headings are cells, so FitGrid hides the header bars and sizes the grid to exactly 2 rows
  // of at least 30 pixels each.
  FitGrid(*fRepetition, 30);
  fRepetition->setCurrentCell(kLimitRow, 1);
}

void TSubjectConditionsPage::StoreRepetition() {
  // The index is taken before the edit, so the lambda changes the subject that was shown.
  const int subject = CurrentIndex().Subject();
  if (CurrentSubject() == nullptr) return;
  FinishTyping(*fRepetition);
  std::vector<int> limits;
  // A cell without a number sets no limit: the number of school days.
  for (int period = 1; period < fRepetition->columnCount(); ++period)
    limits.push_back(CellNumber(fRepetition->item(kLimitRow, period)).value_or(School().DayCount()));
  // All periods' limits change in one undoable step.
  fDocument.Edit(*this, QStringLiteral("شروط المادة"), [&] {
    tSubject* s = School().GetSubject(subject);
    for (size_t i = 0; i < limits.size(); ++i) s->SetMaxAtPeriod(static_cast<int>(i) + 1, limits[i]);
  });
}

void TSubjectConditionsPage::CalculateSuitableValues() {
  {
    // The wait cursor object lives only for this block, which covers the whole calculation inside
    // Edit.
    const WaitCursor wait;
    fDocument.Edit(*this, QStringLiteral("احسب القيم المناسبة"), [] { School().DoSubjectsCalculation(); });
  }
}

}  // namespace vantorel
