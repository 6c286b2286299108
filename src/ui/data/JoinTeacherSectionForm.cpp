/*
 * Shows which teacher-subject link gives which section, as an AssignmentModel grid with one row
 * per link and one column per section; a filled cell holds an element. The shell commands for add,
 * delete, clear row and the three sorts are bound here. Each change goes through
 * ConfirmLessonsOut, which runs it once as a trial, restores the selection and asks when lessons
 * would be removed. Change then applies it through the document's Edit. Rebuild refreshes the
 * model and column widths and keeps the current cell where it was.
 */
#include "ui/data/JoinTeacherSectionForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "base/PersonPort.h"
#include "engine/Assignment.h"
#include "model/Element.h"
#include "model/Section.h"
#include "model/Special.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/data/AssignmentModel.h"
#include "ui/data/FrozenHeadings.h"
#include "ui/data/LessonsAtRisk.h"
#include "ui/shell/Commands.h"
#include "ui/shell/GridLook.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

using C = CommandId;
using M = AssignmentModel;

constexpr int kRowHeight = 27;
constexpr int kNumberWidth = 56;
constexpr int kTotalWidth = 64;
constexpr int kSectionWidth = 52;

}  // namespace

TJoinTeacherSectionForm::TJoinTeacherSectionForm(Shell& shell)
    : TGeneralInputForm(WindowId::JoinTeacherSection, shell) {
  setWindowTitle(QStringLiteral("توزيع المعلمين على الشُعب"));
  CommandRegistry& commands = shell.Commands();
  // The edit menu gets add, delete and clear row, a separator, then the three sorts. The toolbar
  // gets only add and delete.
  for (C command : {C::AddRecord, C::DeleteRecord, C::ClearRow}) EditMenu()->addAction(commands.Action(command));
  EditMenu()->addSeparator();
  for (C command : {C::SortByTeacherName, C::SortBySubjectName, C::SortByTeacherList})
    EditMenu()->addAction(commands.Action(command));
  for (C command : {C::AddRecord, C::DeleteRecord}) ToolBar()->addAction(commands.Action(command));
  // Adding and deleting here join and part a teacher and a section.
  SetOwnHint(C::AddRecord, QStringLiteral("لتعريف البرنامج بأن هذا المعلم سيعطي هذه الشعبة"));
  SetOwnHint(C::DeleteRecord, QStringLiteral("لحذف الإرتباط بين هذا المعلم وهذه الشعبة"));
  commands.Bind(C::AddRecord, this, [this] { AddCells(); });
  commands.Bind(C::DeleteRecord, this, [this] { DeleteCells(); });
  commands.Bind(C::ClearRow, this, [this] { ClearRow(); });
  commands.Bind(C::SortByTeacherName, this, [this] { SortByTeacherName(); });
  commands.Bind(C::SortBySubjectName, this, [this] { SortBySubjectName(); });
  commands.Bind(C::SortByTeacherList, this, [this] { SortByTeacherList(); });

  fGrid = new QTableView(this);
  fGrid->setObjectName(QStringLiteral("grid"));
  ApplyGridLook(*fGrid);
  fModel = new AssignmentModel(this);
  fGrid->setModel(fModel);
  fGrid->horizontalHeader()->hide();
  fGrid->verticalHeader()->hide();
  fGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  fGrid->horizontalHeader()->setDefaultSectionSize(kSectionWidth);
  // A contiguous block of cells can be selected, so one add or delete covers many links and
  // sections at once.
  fGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  fGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
  fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  setCentralWidget(fGrid);
  fFrozen = new FrozenHeadings(*fGrid, M::kFixedRows, M::kFixedColumns);
  // The model is told each new current cell. Rebuild tells it again after a refresh.
  connect(fGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { fModel->SetCurrent(current); });
  resize(1000, 600);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TJoinTeacherSectionForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  // Each opening shows the links in their list order again.
  fModel->SetOrder(TLinkOrder::List);
  RunGuarded([this] { Activated(); });
}

void TJoinTeacherSectionForm::Activated() {
  Rebuild();
}

void TJoinTeacherSectionForm::Reread() {
  if (isVisible()) Rebuild();
}

void TJoinTeacherSectionForm::Rebuild() {
  const QModelIndex current = fGrid->currentIndex();
  fModel->Refresh();
  // The name columns are twice as wide as the number column, wider where a name needs it.
  fGrid->setColumnWidth(0, kNumberWidth);
  // Example: a name column whose contents need 80 pixels is widened to 2 × 56 = 112; one needing
  // 150 keeps 150.
  for (const int column : {1, 2}) {
    fGrid->resizeColumnToContents(column);
    fGrid->setColumnWidth(column, std::max(2 * kNumberWidth, fGrid->columnWidth(column)));
  }
  fGrid->setColumnWidth(3, kTotalWidth);
  fFrozen->Update();
  // The current cell stays where it was, or goes to the first cell.
  const int row = current.isValid() && current.row() < fModel->rowCount() ? current.row() : M::kFixedRows;
  const int column =
      current.isValid() && current.column() < fModel->columnCount() ? current.column() : M::kFixedColumns;
  const QModelIndex cell = fModel->index(row, column);
  // The cell is invalid when there are no links or no sections, and then the current cell is left
  // alone.
  if (cell.isValid()) {
    if (fGrid->currentIndex() != cell) fGrid->setCurrentIndex(cell);
    fModel->SetCurrent(cell);
  }
}

void TJoinTeacherSectionForm::SelectCell(int link, int section) {
  const QModelIndex cell = fModel->index(link + M::kFixedRows, section + M::kFixedColumns);
  fGrid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
  fFrozen->ScrollTo(cell.row(), cell.column());
}

void TJoinTeacherSectionForm::SelectRange(int fromLink, int fromSection, int toLink, int toSection) {
  const QModelIndex from = fModel->index(fromLink + M::kFixedRows, fromSection + M::kFixedColumns);
  const QModelIndex to = fModel->index(toLink + M::kFixedRows, toSection + M::kFixedColumns);
  // The current cell moves to the far corner without changing the selection. The selection then
  // becomes the whole block from the first corner to the second.
  fGrid->selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
  fGrid->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
}

void TJoinTeacherSectionForm::Change(const QString& text, const std::function<void()>& change) {
  shell().Document().Edit(*this, text, change);
}

// The selection is saved as plain row and column numbers, because the trial rebuilds the model and
// the old indexes would no longer match it. With nothing removed, no question is asked; deletion
// and adding use different wording.
bool TJoinTeacherSectionForm::ConfirmLessonsOut(const std::function<void()>& change, bool deletion) {
  const QModelIndex current = fGrid->currentIndex();
  const QItemSelection selection = fGrid->selectionModel()->selection();
  std::vector<std::array<int, 4>> ranges;
  for (const QItemSelectionRange& range : selection)
    ranges.push_back({range.top(), range.left(), range.bottom(), range.right()});
  const TLessonsAtRisk risk = LessonsRemovedBy(shell().Document(), change);
  // The trial rebuilt the grid: the same cells are selected again.
  fGrid->selectionModel()->setCurrentIndex(fModel->index(current.row(), current.column()),
                                           QItemSelectionModel::NoUpdate);
  QItemSelection again;
  for (const auto& [top, left, bottom, right] : ranges)
    again.select(fModel->index(top, left), fModel->index(bottom, right));
  fGrid->selectionModel()->select(again, QItemSelectionModel::ClearAndSelect);
  if (risk.removed == 0) return true;
  const std::string question = deletion ? LessonsOutOfDeletion(risk) + "\nهل تريد المتابعة؟" : LessonsOutQuestion(risk);
  return AskYesNo(question, kConfirmCaption) == Button::Yes;
}

namespace {

// The selected cells of the matrix (headings left out), row by row; the current cell when nothing
// is selected.
std::vector<QModelIndex> SelectedCells(const QTableView& grid) {
  // The result is sorted row by row, then by column. Example: (3,5) comes before (4,2).
  std::vector<QModelIndex> cells;
  for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
    if (M::IsCell(index)) cells.push_back(index);
  if (cells.empty() && M::IsCell(grid.currentIndex())) cells.push_back(grid.currentIndex());
  std::sort(cells.begin(), cells.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return std::pair(a.row(), a.column()) < std::pair(b.row(), b.column());
  });
  return cells;
}

}  // namespace

void TJoinTeacherSectionForm::AddCells() {
  const std::vector<QModelIndex> cells = SelectedCells(*fGrid);
  if (cells.empty()) return;
  if (cells.size() == 1) {
    const QModelIndex& cell = cells.front();
    // A single cell that already holds an element adds nothing.
    if (fModel->ElementAt(cell) != nullptr) return;
    const TAddCell decision = vantorel::AddCell(*fModel->LinkOf(cell.row()), *fModel->SectionOf(cell.column()));
    switch (decision.kind) {
      case TAddKind::Nothing: return;
      // The two refusals of a single cell carry their error code and no caption.
      case TAddKind::NotTaught:
      case TAddKind::Taken: ShowInfo(decision.text); return;
      case TAddKind::Locked: ShowInfo(decision.text, kErrorCaption); return;
      case TAddKind::Create: Change(QStringLiteral("إضافة"), [decision] { ApplyAddCell(decision); }); return;
      case TAddKind::Join: {
        // Joining splits the shared assignment's lessons anew: its placed ones go.
        const int link = decision.special->ndx();
        const int section = decision.section->ndx();
        const auto join = [link, section] {
          ApplyAddCell(vantorel::AddCell(*School().GetSpecial(link), *School().GetSection(section)));
        };
        if (ConfirmLessonsOut(join, false)) Change(QStringLiteral("إضافة"), join);
        return;
      }
    }
    return;
  }
  // Several cells: only the empty ones are kept, as pairs of link position and section position.
  std::vector<std::pair<int, int>> empty;
  for (const QModelIndex& cell : cells)
    if (fModel->ElementAt(cell) == nullptr)
      empty.emplace_back(fModel->LinkOf(cell.row())->ndx(), fModel->SectionOf(cell.column())->ndx());
  if (empty.empty()) return;
  TCellsDone done;
  // done is written by every run of the step, the trial included, and is read after Change returns
  // to report cells that were locked.
  const auto add = [&done, empty] {
    std::vector<std::pair<tSpecial*, tSection*>> found;
    for (const auto& [link, section] : empty)
      found.emplace_back(School().GetSpecial(link), School().GetSection(section));
    done = vantorel::AddCells(found);
  };
  if (!ConfirmLessonsOut(add, false)) return;
  Change(QStringLiteral("إضافة"), add);
  if (!done.lockedText.empty()) ShowInfo(done.lockedText, kErrorCaption);
}

// Only cells that hold an element are collected, as pairs of link position and element position,
// and the step looks both up again when it runs.
void TJoinTeacherSectionForm::DeleteCells() {
  std::vector<std::pair<int, int>> held;
  for (const QModelIndex& cell : SelectedCells(*fGrid))
    if (tElement* element = fModel->ElementAt(cell))
      held.emplace_back(fModel->LinkOf(cell.row())->ndx(), element->ndx());
  if (held.empty()) return;
  TCellsDone done;
  const auto remove = [&done, held] {
    std::vector<std::pair<tSpecial*, tElement*>> found;
    for (const auto& [link, element] : held)
      found.emplace_back(School().GetSpecial(link), School().GetElement(element));
    done = vantorel::DeleteCells(found);
  };
  // The assignments' placed lessons go with them: the person decides first, knowing how many.
  if (!ConfirmLessonsOut(remove, true)) return;
  Change(QStringLiteral("حذف"), remove);
  if (!done.lockedText.empty()) ShowInfo(done.lockedText, kErrorCaption);
}

// LinkOf gives null on rows without a link, and then nothing happens. The clear-row question comes
// first, then the lessons check.
void TJoinTeacherSectionForm::ClearRow() {
  tSpecial* link = fModel->LinkOf(fGrid->currentIndex().row());
  if (link == nullptr) return;
  const TClearRow decision = vantorel::ClearRow(*link);
  switch (decision.kind) {
    case TClearRowKind::Nothing: return;
    case TClearRowKind::Locked: ShowInfo(decision.text, kErrorCaption); return;
    case TClearRowKind::Ask: {
      if (AskYesNo(decision.text, kConfirmCaption) != Button::Yes) return;
      // The row is captured as a position, and the clear decision is worked out again inside the
      // step at run time.
      const auto clear = [row = link->ndx()] { ApplyClearRow(vantorel::ClearRow(*School().GetSpecial(row))); };
      if (ConfirmLessonsOut(clear, true)) Change(QStringLiteral("مسح سطر"), clear);
      return;
    }
  }
}

// The sorts only change the order in which the links are shown: the data stay as they are.
void TJoinTeacherSectionForm::SortByTeacherName() {
  // Rebuild keeps the current cell by row and column, not by link, so after a new order the same
  // position may hold a different link.
  fModel->SetOrder(TLinkOrder::TeacherName);
  Rebuild();
}

void TJoinTeacherSectionForm::SortBySubjectName() {
  fModel->SetOrder(TLinkOrder::SubjectName);
  Rebuild();
}

void TJoinTeacherSectionForm::SortByTeacherList() {
  fModel->SetOrder(TLinkOrder::List);
  Rebuild();
}

}  // namespace vantorel
