// The schedules window's editing menus, the grids' pop-up menu and the grid keys, and which of
// them each page shows.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/run/RunForm.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/run/SchoolTimetablePage.h"
#include "ui/run/TimetablePage.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// The menu is parented to the bar and inserted before the given action, so successive calls keep
// their call order ahead of help.
QMenu* AddMenu(QMenuBar* bar, QAction* before, const QString& title, CommandRegistry& c,
               std::initializer_list<CommandId> items) {
  auto* menu = new QMenu(title, bar);
  for (CommandId id : items) menu->addAction(c.Action(id));
  bar->insertMenu(before, menu);
  return menu;
}

}  // namespace

void TRunFrm::BuildEditingMenus() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  QMenuBar* bar = menuBar();
  // The run menu stays first; the editing menus follow it, before the help menu.
  QAction* help = HelpMenu()->menuAction();
  fBusyMenu =
      AddMenu(bar, help, QStringLiteral("الم&شغول"), c, {C::BusyAllDay, C::Busy, C::ClearBusyOnDay, C::ClearAllBusy});
  fCloseMenu = AddMenu(bar, help, QStringLiteral("إغلاق/&فتح"), c, {C::CloseSectionAtPeriod, C::CloseSectionCell});
  // Below the separator come the school-wide closure, a submenu for the extra periods and the
  // open-all command.
  fCloseMenu->addSeparator();
  fCloseMenu->addAction(c.Action(C::CloseSchoolAtCell));
  QMenu* extra = fCloseMenu->addMenu(QStringLiteral("إغلاق الحصص ال&زائدة"));
  extra->menuAction()->setStatusTip(QStringLiteral("ضع نجمة في الحصص الزائدة في كل الشُعب"));
  extra->addAction(c.Action(C::CloseExtraOnLastDay));
  extra->addAction(c.Action(C::CloseExtraEveryDay));
  fCloseMenu->addAction(c.Action(C::OpenAll));
  fLockMenu = AddMenu(bar, help, QStringLiteral("ت&ثبيت"), c,
                      {C::LockSelection, C::UnlockSelection, C::UnlockTeacher, C::UnlockSection, C::UnlockSchool});
  fClearMenu = AddMenu(bar, help, QStringLiteral("م&سح"), c,
                       {C::ClearAllTimetables, C::ClearCurrentTimetable, C::ClearSelectedCell});
  fBackupMenu = AddMenu(bar, help, QStringLiteral("الإ&حتياط"), c,
                        {C::AssignBackups, C::ClearAllBackups, C::BackupConditions, C::PlaceBackup});
  // Placing by hand closes the run menu (built before).
  for (QAction* menu : bar->actions()) {
    // The run menu is found by its exact title; if that text differs, the placing command is not
    // added. Qt appends the action when GoToTimetable is not in that menu.
    if (menu->menu() != nullptr && menu->text() == QStringLiteral("ت&وزيع")) {
      menu->menu()->insertAction(c.Action(C::GoToTimetable), c.Action(C::PlaceWithoutDisplacing));
    }
  }

  // One pop-up menu, parented to the window, is shared by the three grids.
  fGridMenu = new QMenu(this);
  for (C id : {C::LockSelection, C::ClearSelectedCell, C::Busy, C::BusyAllDay, C::BusyAtPeriod, C::CountBusy,
               C::CloseSectionCell, C::PlaceWithoutDisplacing, C::RunSubjectOnDay, C::PlaceBackup,
               C::TeacherSectionSwitch, C::TeachersOfSections})
    fGridMenu->addAction(c.Action(id));
  for (ScheduleGridView* grid : {&fTeachers->Grid(), &fSections->Grid(), &fSchool->Grid()}) {
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in viewport coordinates, so it is mapped from the viewport to
    // place the menu under the pointer.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { fGridMenu->popup(grid->viewport()->mapToGlobal(at)); });
    // Space clears the chosen cell on every grid.
    grid->BindKey({QStringLiteral(" ")}, c.Action(C::ClearSelectedCell));
  }
  // Each letter key is bound in upper case, in lower case and as an Arabic letter.
  fTeachers->Grid().BindKey({QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("ش")}, c.Action(C::Busy));
  fSections->Grid().BindKey({QStringLiteral("F"), QStringLiteral("f"), QStringLiteral("ب")},
                            c.Action(C::CloseSectionCell));
  for (TimetablePage* page : {fTeachers, fSections})
    page->Grid().BindKey({QStringLiteral("Q"), QStringLiteral("q"), QStringLiteral("ض")}, c.Action(C::PlaceWithoutDisplacing));

  // The tool bar's clear button follows the page as its run button does.
  fToolClear = new QAction(this);
  // Triggering the existing command keeps its confirmation question: the current timetable is
  // cleared on the teacher and section pages, and every timetable elsewhere.
  connect(fToolClear, &QAction::triggered, this, [this, &c] {
    c.Action(fShownPage == TeachersPage || fShownPage == SectionsPage ? C::ClearCurrentTimetable
                                                                      : C::ClearAllTimetables)
        ->trigger();
  });
  ToolBar()->addAction(fToolClear);
  // Keys answer whenever their command is enabled, whether or not its menu shows on the page.
  for (C id : {C::TeacherSectionSwitch, C::LockSelection, C::UnlockSelection, C::BusyAllDay, C::ClearBusyOnDay,
               C::ClearAllBusy, C::ClearCurrentTimetable})
    addAction(c.Action(id));
}

// Returns the five editing menus in the order they were built.
std::vector<QMenu*> TRunFrm::EditingMenus() const {
  return {fBusyMenu, fCloseMenu, fLockMenu, fClearMenu, fBackupMenu};
}

void TRunFrm::ShowPageCommands(int page) {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  // show sets visibility and enabled state together, so a hidden command cannot fire through its
  // key.
  const auto show = [&c](C id, bool shown) {
    c.Action(id)->setVisible(shown);
    c.Action(id)->setEnabled(shown);
  };
  const bool teachers = page == TeachersPage, sections = page == SectionsPage, school = page == SchoolPage;
  // The closing menu and the section-only commands appear only on the sections page.
  fCloseMenu->menuAction()->setVisible(sections);
  for (C id : {C::CloseSectionAtPeriod, C::CloseSectionCell, C::UnlockSection, C::CountBusy}) show(id, sections);
  // Busy marks belong to teachers, so their menu shows on the teachers and school pages.
  fBusyMenu->menuAction()->setVisible(teachers || school);
  for (C id : {C::PlaceBackup, C::ClearAllBusy}) show(id, teachers || school);
  for (C id : {C::ClearBusyOnDay, C::UnlockTeacher}) show(id, teachers);
  fLockMenu->menuAction()->setVisible(teachers || sections || school);
  for (C id : {C::ClearSelectedCell, C::CloseSchoolAtCell}) show(id, teachers || sections || school);
  for (C id : {C::UnlockSchool, C::TeachersOfSections}) show(id, school);
  for (C id : {C::ClearCurrentTimetable, C::RunCurrent}) show(id, teachers || sections);
  // These commands are shown and enabled on every page.
  show(C::OpenAll, true);
  for (C id : {C::Busy, C::BusyAllDay, C::BusyAtPeriod, C::LockSelection, C::UnlockSelection}) show(id, true);
  // The substitute conditions open once their window is part of the program.
  c.Action(C::BackupConditions)->setEnabled(shell().HasWindow(WindowId::BackupConditions));
  fClearMenu->menuAction()->setVisible(true);
  fBackupMenu->menuAction()->setVisible(true);
  // The tool bar button's text follows the same page rule as its triggered handler.
  fToolClear->setText(teachers || sections ? QStringLiteral("م&سح الجدول الحالي") : QStringLiteral("&مسح كل الجداول"));
}

}  // namespace vantorel
