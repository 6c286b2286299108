/*
 * Shows how many periods each subject has in each grade, as a grid from GradeSubjectModel, and
 * edits one cell at a time through the count box. fGrade and fSubject hold the current cell as
 * list positions. showEvent seeds them from the shared current index, Fill refreshes the model and
 * selects the cell, and each move of the grid's current cell calls ShowCell to load the box and
 * the label. UpdateCell checks the typed count, asks about lost lessons, and applies it through
 * the document's Edit. Reread and Activated fill again after outside changes.
 */
#include "ui/data/GradeSubjectForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "engine/EntryChecks.h"
#include "model/CurrentIndex.h"
#include "model/Grade.h"
#include "model/Subject.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/data/FrozenHeadings.h"
#include "ui/data/GradeSubjectModel.h"
#include "ui/data/LessonsAtRisk.h"
#include "ui/shell/GridLook.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// The first column holds the subject names, so it is wider than the grade columns.
constexpr int kNameColumnWidth = 110;
constexpr int kGradeColumnWidth = 70;

}  // namespace

TGradeSubjectForm::TGradeSubjectForm(Shell& shell) : TGeneralInputForm(WindowId::GradeSubject, shell) {
  setWindowTitle(QStringLiteral("عدد حصص المواد"));
  SetOwnHint(CommandId::Next, QStringLiteral("F6-للانتقال إلى النافذة التالية حسب التسلسل في القائمة بيانات"));
  SetOwnHint(CommandId::CheckData, QStringLiteral("Ctrl+T اختبار صحة البيانات"));
  auto* central = new QWidget(this);
  const QString hint = QStringLiteral("اختر الصف والمادةواكتب عدد الحصص ثم اضغط \"تصحيح\"");
  central->setStatusTip(hint);
  auto* layout = new QVBoxLayout(central);
  auto* bar = new QHBoxLayout();
  fCount = new TNumberBox(central);
  fCount->setObjectName(QStringLiteral("count"));
  // UpdateCell uses RefuseOutOfRange to reject values outside this 0 to 30 range before anything
  // is checked or written.
  fCount->SetRange(0, 30);
  const QString countHint =
      QStringLiteral("اضغط من لوحة المفاتيح على السهم العلوي لزيادة القيمة وعلى السهم السفلي لإنقاص القيمة");
  fCount->setToolTip(countHint);
  fCount->setStatusTip(countHint);
  fCellLabel = new QLabel(central);
  fCellLabel->setTextFormat(Qt::PlainText);  // grade and subject names as typed
  fCellLabel->setObjectName(QStringLiteral("cell"));
  fCorrect = new QPushButton(QStringLiteral("تصحيح"), central);
  fCorrect->setObjectName(QStringLiteral("correct"));
  fCorrect->setDefault(true);
  auto* countLabel = new QLabel(QStringLiteral("عدد الحصص"), central);
  countLabel->setBuddy(fCount);  // a screen reader names the box by it
  bar->addWidget(countLabel);
  bar->addWidget(fCount);
  bar->addWidget(fCellLabel, 1);
  bar->addWidget(fCorrect);
  layout->addLayout(bar);

  fGrid = new QTableView(central);
  fGrid->setObjectName(QStringLiteral("grid"));
  ApplyGridLook(*fGrid);
  fModel = new GradeSubjectModel(this);
  fGrid->setModel(fModel);
  fGrid->horizontalHeader()->hide();
  fGrid->verticalHeader()->hide();
  fGrid->horizontalHeader()->setDefaultSectionSize(kGradeColumnWidth);
  fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  fGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The grid cells are never edited in place. Digits and Enter typed on the grid are routed by
  // eventFilter to the count box and to UpdateCell.
  fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Both the grid and the box are filtered, so Enter with no modifier applies the count from
  // either one.
  fGrid->installEventFilter(this);
  fCount->installEventFilter(this);
  layout->addWidget(fGrid, 1);
  setCentralWidget(central);
  // The frozen headings use the model's own counts of heading rows and columns.
  fFrozen = new FrozenHeadings(*fGrid, GradeSubjectModel::kFixedRows, GradeSubjectModel::kFixedColumns);

  // Moving onto a grade or subject cell updates fGrade and fSubject, then reloads the box and
  // label.
  connect(fGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (!current.isValid()) return;
    // The headings are not cells to type into: the current cell stays where it was.
    if (GradeSubjectModel::GradeOf(current) < 0 || GradeSubjectModel::SubjectOf(current) < 0) {
      // SelectCell calls setCurrentIndex only when the cell differs, so sending the current cell
      // back does not loop through this handler.
      SelectCell(fGrade, fSubject);
      return;
    }
    fGrade = GradeSubjectModel::GradeOf(current);
    fSubject = GradeSubjectModel::SubjectOf(current);
    RunGuarded([this] { ShowCell(); });
  });
  connect(fCorrect, &QPushButton::clicked, this, [this] { RunGuarded([this] { UpdateCell(); }); });
  // The shell's Correct command runs the same update as the button.
  shell.Commands().Bind(CommandId::Correct, this, [this] { UpdateCell(); });
  resize(900, 520);
}

void TGradeSubjectForm::Fill() {
  // The widths are set after every refresh, so the name column is back to its width each time the
  // grid is filled.
  fModel->Refresh();
  fGrid->setColumnWidth(0, kNameColumnWidth);
  fFrozen->Update();
  const tSchool& school = School();
  // Example: with no grades, max(0, -1) gives 0. SelectCell then rejects position 0, and ShowCell
  // clears the box and label.
  fGrade = std::clamp(fGrade, 0, std::max(0, school.GradeCount() - 1));
  fSubject = std::clamp(fSubject, 0, std::max(0, school.SubjectCount() - 1));
  SelectCell(fGrade, fSubject);
  ShowCell();
}

void TGradeSubjectForm::SelectCell(int grade, int subject) {
  // Out-of-range positions leave the current cell as it was. Example: grade 3, subject 4 map to
  // row 6, column 4.
  if (grade < 0 || subject < 0 || grade >= School().GradeCount() || subject >= School().SubjectCount()) return;
  fGrade = grade;
  fSubject = subject;
  const QModelIndex cell =
      fModel->index(subject + GradeSubjectModel::kFixedRows, grade + GradeSubjectModel::kFixedColumns);
  if (fGrid->currentIndex() != cell) fGrid->setCurrentIndex(cell);
  fFrozen->ScrollTo(cell.row(), cell.column());
}

void TGradeSubjectForm::ShowCell() {
  const tSchool& school = School();
  // This runs when a list is empty or has shrunk below the kept position. The box shows 0 and the
  // label is cleared.
  if (fGrade >= school.GradeCount() || fSubject >= school.SubjectCount()) {
    fCount->setValue(0);
    fCellLabel->clear();
    return;
  }
  const TGrade* grade = school.GetGrade(fGrade);
  const tSubject* subject = school.GetSubject(fSubject);
  // The shown cell becomes the shared current grade and subject, so other windows open on it.
  CurrentIndex().SetGrade(fGrade);
  CurrentIndex().SetSubject(fSubject);
  fCount->setValue(school.GetPeriodCountOf(grade, subject));
  fCellLabel->setText(QStringLiteral("الصف: ") + QString::fromStdString(grade->name()) + QStringLiteral(" , ") +
                      QStringLiteral("المادة") + QStringLiteral(": ") + QString::fromStdString(subject->name()));
}

// The steps run in order: a range check, the entry checks (refusal or a question), a trial for
// lessons that would be removed, then the edit. Each step can stop before anything changes.
void TGradeSubjectForm::UpdateCell() {
  tSchool& school = School();
  if (fGrade >= school.GradeCount() || fSubject >= school.SubjectCount()) return;
  if (fCount->RefuseOutOfRange()) return;
  // The positions are copied first, because the trial run may reread the window and change fGrade
  // and fSubject.
  const int grade = fGrade;
  const int subject = fSubject;
  const int periods = fCount->value();
  const TEntryCheck check = CheckPeriodCount(*school.GetGrade(grade), *school.GetSubject(subject), periods);
  // On a refusal the box goes back to the stored count, and focus returns to it so the person can
  // type again.
  if (check.Refused()) {
    ShowInfo(check.refusal, kErrorCaption);
    ShowCell();
    fCount->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (check.Asks() && AskYesNo(check.question, kConfirmCaption) != Button::Yes) {
    ShowCell();
    return;
  }
  // The step looks up the grade and subject by position each time it runs, so the trial and the
  // real edit each use the school as it is then.
  const auto apply = [=] {
    School().SetPeriodCountOf(School().GetGrade(grade), School().GetSubject(subject), periods);
  };
  // A new count splits the sections' lessons of the subject anew: placed ones go, so the person
  // decides first; "No" keeps the count as typed, to be put right.
  const int current = school.GetPeriodCountOf(school.GetGrade(grade), school.GetSubject(subject));
  // The trial runs only when a count above zero is changed. Setting a first count from zero, or
  // typing the same number, skips it.
  if (current > 0 && periods != current) {
    const TLessonsAtRisk risk = LessonsRemovedBy(shell().Document(), apply);
    // Trying the change reread the window; the box shows what was typed again.
    fCount->setValue(periods);
    if (risk.removed > 0 && AskYesNo(LessonsOutQuestion(risk), kConfirmCaption) != Button::Yes) {
      fCount->setFocus(Qt::OtherFocusReason);
      fCount->selectAll();
      return;
    }
  }
  // The cell typed in stays the chosen one when the window shows the change.
  fGrade = grade;
  fSubject = subject;
  // The change goes through the document's Edit, under the caption shown with it.
  shell().Document().Edit(*this, QStringLiteral("عدد الحصص"), apply);
}

// A hidden window is not refilled here, because showEvent fills it when it next appears.
void TGradeSubjectForm::Reread() {
  if (isVisible()) Fill();
}

void TGradeSubjectForm::Activated() { Fill(); }

void TGradeSubjectForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  // A negative shared index falls back to the first grade or subject.
  fGrade = std::max(0, CurrentIndex().Grade());
  fSubject = std::max(0, CurrentIndex().Subject());
  RunGuarded([this] { Fill(); });
}

// Only key presses are handled. Enter with any modifier, and keys other than single digits, go on
// to the base filter.
bool TGradeSubjectForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter =
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
    if (enter) {
      RunGuarded([this] { UpdateCell(); });
      return true;
    }
    // Digits typed on the grid go into the box, as if the person had clicked it first.
    if (watched == fGrid && key->text().size() == 1 && key->text().at(0).isDigit()) {
      // The first digit replaces what the box showed; the next ones follow it.
      if (!fCount->hasFocus()) {
        fCount->setFocus(Qt::OtherFocusReason);
        fCount->selectAll();
      }
      // A copy of the key goes to the box, because the original is addressed to the grid.
      // Returning true keeps the grid from acting on it too.
      QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
      QApplication::sendEvent(fCount, &copy);
      return true;
    }
  }
  return TGeneralInputForm::eventFilter(watched, event);
}

}  // namespace vantorel
