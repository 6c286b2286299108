// The schedules window's editing commands: busy marks, closures, locks, clearing and substitute
// duties. Each change is one undoable step followed by a rebuild of the page; destructive commands
// ask first.
#include <fmt/printf.h>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>

#include "base/PersonPort.h"
#include "cover/BackupsRecursion.h"
#include "model/BusyMarks.h"
#include "model/ClearCell.h"
#include "model/CurrentIndex.h"
#include "model/Locks.h"
#include "model/Section.h"
#include "model/SectionClosures.h"
#include "model/Teacher.h"
#include "school/School.h"
#include "ui/run/RunForm.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/run/TimetablePage.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// Closings that would take out locked lessons ask first, as the other destructive commands do.
bool LockedLessonsMayGo(int locked) {
  // Zero or fewer locked lessons pass without a question; otherwise only a Yes answer lets the
  // closure go on.
  if (locked <= 0) return true;
  return AskYesNo(
             fmt::sprintf("سيؤدي هذا الإغلاق إلى إزالة %d من الحصص المقفولة من الجداول.\r\nهل تريد المتابعة؟", locked),
             kConfirmCaption) == Button::Yes;
}

// The index is range-checked against TeacherCount, so -1 or a stale index yields nullptr and the
// busy commands do nothing.
tTeacher* CurrentTeacher() {
  const int teacher = CurrentIndex().Teacher();
  return teacher >= 0 && teacher < School().TeacherCount() ? School().GetTeacher(teacher) : nullptr;
}

}  // namespace

// Returns Edit's result, which Dropped uses to decide whether to beep. Calls that omit kind take
// the declaration's default.
bool TRunFrm::EditStep(const QString& name, const std::function<void()>& change, DesktopDocument::StepKind kind) {
  return shell().Document().Edit(*this, name, change, kind);
}

// Null off the teacher and section pages; RunCurrent and the clear commands try the teacher first,
// then the section.
tTeacher* TRunFrm::ComboTeacher() const {
  const TimetablePage* page = ShownTimetable();
  return page != nullptr ? page->Teacher() : nullptr;
}

tSection* TRunFrm::ComboSection() const {
  const TimetablePage* page = ShownTimetable();
  return page != nullptr ? page->Section() : nullptr;
}

// Uses the grid's selection, or the model's current cell when nothing is selected, and keeps only
// non-heading cells with a day. For example, a heading plus two cells gives two. With no grid the
// vector is empty.
std::vector<const TScheduleCell*> TRunFrm::SelectedCells() const {
  std::vector<const TScheduleCell*> cells;
  ScheduleGridView* grid = PageGrid();
  ScheduleGridModel* model = PageModel();
  if (grid == nullptr) return cells;
  QModelIndexList chosen = grid->selectionModel()->selectedIndexes();
  if (chosen.isEmpty()) chosen.push_back(model->Current());
  for (const QModelIndex& index : chosen) {
    const TScheduleCell* cell = model->Cell(index);
    if (cell != nullptr && !cell->heading && cell->day > 0) cells.push_back(cell);
  }
  return cells;
}

void TRunFrm::BindEditingCommands() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  // These read CurrentIndex when the command fires, not when it is bound, so they follow the cell
  // chosen last.
  const auto day = [] { return CurrentIndex().Day(); };
  const auto period = [] { return CurrentIndex().Period(); };

  // Busy marks, on the current teacher's timetable; every page showing them is rebuilt.
  c.Bind(C::Busy, this, [=, this] {
    if (tTeacher* teacher = CurrentTeacher())
      EditStep(QStringLiteral("ضع مشغول"), [&] { SetBusy(*teacher, day(), period()); },
               DesktopDocument::StepKind::RepeatedMark);
  });
  c.Bind(C::BusyAllDay, this, [=, this] {
    if (tTeacher* teacher = CurrentTeacher())
      EditStep(QStringLiteral("ضع مشغول طول اليوم"), [&] { SetBusyAllDay(*teacher, day()); });
  });
  c.Bind(C::BusyAtPeriod, this, [=, this] {
    if (tTeacher* teacher = CurrentTeacher())
      EditStep(QStringLiteral("ضع مشغول الحصة"), [&] { SetBusyAtPeriod(*teacher, period()); });
  });
  c.Bind(C::ClearBusyOnDay, this, [=, this] {
    if (tTeacher* teacher = CurrentTeacher())
      EditStep(QStringLiteral("إزالة المشغول من يوم"), [&] { ClearBusyOnDay(*teacher, day()); });
  });
  c.Bind(C::ClearAllBusy, this, [this] { ClearAllBusyAsked(); });

  // Closures, on the combo's section.
  c.Bind(C::CloseSectionCell, this, [this] {
    tSection* section = ComboSection();
    const TScheduleCell* cell = CurrentCell();
    if (section == nullptr || cell == nullptr || cell->heading || cell->day < 1) return;
    EditStep(QStringLiteral("شطب الحصة"), [&] { CloseSectionCell(*section, cell->day, cell->period); },
             DesktopDocument::StepKind::RepeatedMark);
  });
  c.Bind(C::CloseSectionAtPeriod, this, [=, this] {
    tSection* section = ComboSection();
    // The question comes before EditStep, so declining leaves no undo step and changes nothing.
    if (section == nullptr || !LockedLessonsMayGo(LockedLessonsAtPeriod(*section, period()))) return;
    EditStep(QStringLiteral("إغلاق الشعبة في الحصة"), [&] { CloseSectionAtPeriod(*section, period()); });
  });
  c.Bind(C::CloseSchoolAtCell, this, [=, this] {
    // Uses CurrentIndex's day and period rather than the grid cell.
    if (!LockedLessonsMayGo(LockedLessonsAtSchoolCell(day(), period()))) return;
    EditStep(QStringLiteral("إغلاق المدرسة في الحصة"), [&] { School().CloseAllSections(day(), period()); });
  });
  c.Bind(C::CloseExtraOnLastDay, this, [this] {
    // false asks about the last day's extra cells only and true about every day's, matching the
    // two commands.
    if (!LockedLessonsMayGo(LockedLessonsOnExtraCells(false))) return;
    EditStep(QStringLiteral("إغلاق الحصص الزائدة في آخر يوم"), [] { School().CloseExtraOnLastDay(); });
  });
  c.Bind(C::CloseExtraEveryDay, this, [this] {
    if (!LockedLessonsMayGo(LockedLessonsOnExtraCells(true))) return;
    EditStep(QStringLiteral("إغلاق الحصة الأخيرة الزائدة كل يوم"), [] { School().CloseExtraEveryDay(); });
  });
  c.Bind(C::OpenAll, this, [this] {
    if (AskYesNo("هل أفتح حصص كل الشُعب؟", kConfirmCaption) != Button::Yes) return;
    EditStep(QStringLiteral("فتح كل الحصص"), [] { School().OpenAllPeriods(); });
  });

  // Locks.
  c.Bind(C::LockSelection, this, [this] { LockSelection(true); });
  c.Bind(C::UnlockSelection, this, [this] { LockSelection(false); });
  c.Bind(C::UnlockTeacher, this, [this] {
    if (tTeacher* teacher = ComboTeacher()) EditStep(QStringLiteral("تحرير حصص المعلم"), [&] { UnlockGrid(*teacher); });
  });
  c.Bind(C::UnlockSection, this, [this] {
    if (tSection* section = ComboSection()) EditStep(QStringLiteral("تحرير حصص الشعبة"), [&] { UnlockGrid(*section); });
  });
  c.Bind(C::UnlockSchool, this, [this] { EditStep(QStringLiteral("تحرير كل حصص المدرسة"), [] { UnlockSchool(); }); });

  // Clearing.
  c.Bind(C::ClearAllTimetables, this, [this] {
    if (AskYesNo("هل أمسح كل الجداول؟", kConfirmCaption) != Button::Yes) return;
    // The timetables and the substitute duties are cleared in one step, so one undo restores both.
    EditStep(QStringLiteral("مسح كل الجداول"), [] {
      School().ClearAll();
      School().ClearBackups();
    });
  });
  c.Bind(C::ClearCurrentTimetable, this, [this] {
    // The teacher branch also drops that teacher's substitute duties before rechecking the match;
    // the section branch clears and rechecks.
    if (tTeacher* teacher = ComboTeacher()) {
      if (AskYesNo(fmt::sprintf("هل أمسح كل الحصص في جدول المعلم %s ؟", teacher->name()), kConfirmCaption) !=
          Button::Yes)
        return;
      EditStep(QStringLiteral("مسح جدول المعلم"), [&] {
        teacher->ClearAll();
        School().ClearBackupsOfTeacher(teacher);
        School().CheckMatch();
      });
    } else if (tSection* section = ComboSection()) {
      if (AskYesNo(fmt::sprintf("هل أمسح كل الحصص في جدول الشعبة %s ؟", section->code()), kConfirmCaption) !=
          Button::Yes)
        return;
      EditStep(QStringLiteral("مسح جدول الشعبة"), [&] {
        section->ClearAll();
        School().CheckMatch();
      });
    }
  });
  c.Bind(C::ClearSelectedCell, this, [this] { ClearSelectedCell(); });

  // Substitute duties.
  c.Bind(C::AssignBackups, this, [this] {
    std::string message;
    EditStep(QStringLiteral("توزيع الإحتياط"), [&] { AssignAllBackups(message); });
    // AssignAllBackups fills the message during the edit, and it is shown after the step is
    // recorded.
    if (!message.empty()) ShowInfo(message);
  });
  c.Bind(C::ClearAllBackups, this, [this] {
    if (AskYesNo("هل أمسح جميع حصص الإحتياط؟", kConfirmCaption) != Button::Yes) return;
    EditStep(QStringLiteral("مسح كل الإحتياط"), [] { School().ClearBackups(); });
  });
  c.Bind(C::BackupConditions, this, [this] {
    // When the window is absent nothing opens; ShowPageCommands also disables the action in that
    // case.
    if (shell().HasWindow(WindowId::BackupConditions)) shell().Open(WindowId::BackupConditions);
  });
  c.Bind(C::PlaceBackup, this, [this] {
    const TScheduleCell* cell = CurrentCell();
    if (cell == nullptr || cell->heading || cell->day < 1) return;
    // On the school page the teacher is the cell's row teacher, cast from the cell's const
    // pointer; on other pages it is the combo teacher.
    tTeacher* teacher = fShownPage == SchoolPage ? const_cast<tTeacher*>(cell->teacher) : ComboTeacher();
    if (teacher == nullptr) return;
    std::string message;
    EditStep(QStringLiteral("ضع إحتياط"), [&] { PlaceBackup(teacher, cell->day, cell->period, message); });
    if (!message.empty()) ShowInfo(message);
  });
  c.Bind(C::CountBusy, this, [this] {
    const TScheduleCell* cell = CurrentCell();
    // Only a count is shown, so no edit step is made; it needs a section and a cell with a day.
    if (tSection* section = ComboSection(); section != nullptr && cell != nullptr && cell->day > 0)
      showBusyTeacherCount(section, cell->day, cell->period);
  });
}

// The keep button is both the default and the escape button, so Enter or Esc clears nothing.
void TRunFrm::ClearAllBusyAsked() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("سؤال للتأكيد"), QStringLiteral("سوف أمسح كل المشغول"),
                  QMessageBox::NoButton, this);
  box.setLayoutDirection(Qt::RightToLeft);
  QPushButton* current = box.addButton(QStringLiteral("للمعلم الحالي"), QMessageBox::YesRole);
  QPushButton* all = box.addButton(QStringLiteral("لجميع المعلمين"), QMessageBox::YesRole);
  QPushButton* keep = box.addButton(QStringLiteral("لا تمسح"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  // Only the all and current buttons lead to an edit; any other close leaves the busy marks alone.
  if (box.clickedButton() == all) {
    EditStep(QStringLiteral("مسح كل المشغول"), [] { ClearAllBusy(); });
  } else if (box.clickedButton() == current) {
    if (tTeacher* teacher = CurrentTeacher())
      EditStep(QStringLiteral("مسح مشغول المعلم"), [&] { ClearAllBusy(*teacher); });
  }
}

void TRunFrm::LockSelection(bool locked) {
  // Each chosen cell of the page's grid: the lesson booked there in the timetable the cell shows.
  // Substitute duties and marks are no lessons and stay as they are.
  std::vector<std::pair<const tTimeTable*, TDayPeriod>> cells;
  // The cells are gathered before the edit, and each becomes a one-cell rectangle {at, at} inside
  // the single step.
  for (const TScheduleCell* cell : SelectedCells()) {
    // On the school page it uses the row's teacher, on the teachers page the combo teacher, and
    // otherwise the combo section; a null timetable is skipped.
    const tTimeTable* grid = fShownPage == SchoolPage     ? static_cast<const tTimeTable*>(cell->teacher)
                             : fShownPage == TeachersPage ? static_cast<const tTimeTable*>(ComboTeacher())
                                                          : static_cast<const tTimeTable*>(ComboSection());
    if (grid != nullptr) cells.push_back({grid, {cell->day, cell->period}});
  }
  EditStep(locked ? QStringLiteral("تثبيت الحصص") : QStringLiteral("تحرير الحصص"), [&] {
    for (const auto& [grid, at] : cells) SetLocksInRect(*grid, {at, at}, locked);
  });
}

void TRunFrm::ClearSelectedCell() {
  const TScheduleCell* cell = CurrentCell();
  if (cell == nullptr || cell->heading || cell->day < 1) return;
  // The decision is made before any edit. Only AskRemoveLesson, after a Yes, and the duty and mark
  // cases reach EditStep; Nothing returns silently, and the locked and explained cases just show
  // their text.
  TClearCell decision;
  if (fShownPage == SectionsPage) {
    if (tSection* section = ComboSection()) decision = ClearCell(*section, cell->day, cell->period);
  } else {
    tTeacher* teacher = fShownPage == SchoolPage ? const_cast<tTeacher*>(cell->teacher) : ComboTeacher();
    if (teacher != nullptr) decision = ClearCell(*teacher, cell->day, cell->period);
  }
  switch (decision.kind) {
    case TClearCellKind::Nothing: return;
    case TClearCellKind::LessonLocked:
    case TClearCellKind::Explained: ShowInfo(decision.text); return;
    case TClearCellKind::AskRemoveLesson:
      if (AskYesNo(decision.text, kConfirmCaption) != Button::Yes) return;
      break;
    case TClearCellKind::ClearDuty:
    case TClearCellKind::ClearMark: break;
  }
  EditStep(QStringLiteral("مسح الحصة المختارة"), [&] { ApplyClearCell(decision); });
}

}  // namespace vantorel
