/*
 * Builds the schedules window as five tabs (info, teachers, sections, school, rooms) and keeps the
 * shown page in fShownPage. Each page change goes through rInitPage, which fills the page,
 * retitles the commands that depend on it and stores the page in CurrentIndex so the window
 * reopens there. fChangingPage marks tab changes the code makes itself, so the currentChanged
 * handler skips them rather than initialising the page a second time. The rooms tab is hidden
 * while the school has no rooms.
 */
#include "ui/run/RunForm.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "base/PersonPort.h"
#include "model/CurrentIndex.h"
#include "reports/SpokenCell.h"
#include "school/School.h"
#include "ui/run/RoomTimetablePage.h"
#include "ui/run/RunInfoPage.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/run/SchoolTimetablePage.h"
#include "ui/run/TimetablePage.h"
#include "ui/shell/CommandButton.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {

TRunFrm::TRunFrm(Shell& shell) : TGeneralInputForm(WindowId::Run, shell) {
  setWindowTitle(QStringLiteral("جداول الحصص"));
  CommandRegistry& c = shell.Commands();
  fPages = new QTabWidget(this);
  fInfo = new RunInfoPage(this);
  DriveByCommand(fInfo->ImproveButton(), *c.Action(CommandId::Improve));
  DriveByCommand(fInfo->CompactButton(), *c.Action(CommandId::Compact));
  DriveByCommand(fInfo->CompleteButton(), *c.Action(CommandId::Complete));
  fPages->addTab(fInfo, QStringLiteral("معلومات"));
  fPages->addTab(BuildTimetablePage(true), QStringLiteral("جداول المعلمين"));
  fPages->addTab(BuildTimetablePage(false), QStringLiteral("جداول الشعب"));
  fPages->addTab(BuildSchoolPage(), QStringLiteral("جدول المدرسة"));
  fPages->addTab(BuildRoomsPage(), QStringLiteral("جداول القاعات"));
  // Hidden, not removed, so the values of the Page enum stay the tab indexes.
  fPages->setTabVisible(RoomsPage, School().HasRooms());
  setCentralWidget(fPages);
  connect(fPages, &QTabWidget::currentChanged, this, [this](int page) {
    // Set around the code's own setCurrentIndex and setTabVisible calls, whose signal must not run
    // rInitPage again.
    if (fChangingPage) return;
    RunGuarded([&] {
      if (!rInitPage(page)) {
        // The page refused: the tab goes back to the one shown.
        fChangingPage = true;
        fPages->setCurrentIndex(fShownPage);
        fChangingPage = false;
      }
    });
  });
  BuildRunMenu();
  BuildEditingMenus();
  BindCommands();
  BindEditingCommands();
  BindPlacingCommands();
  resize(1100, 680);
}

TimetablePage* TRunFrm::BuildTimetablePage(bool teachers) {
  auto* page = new TimetablePage(teachers ? TimetablePage::Kind::Teachers : TimetablePage::Kind::Sections, this);
  (teachers ? fTeachers : fSections) = page;
  DriveByCommand(page->RunRemainingButton(), *shell().Commands().Action(CommandId::RunRemainingSubject));
  connect(page, &TimetablePage::CellChosen, this, [this, page](const QModelIndex& index) {
    // Both timetable pages stay connected, so a cell chosen on the one not shown is ignored.
    if (page == ShownTimetable()) RunGuarded([&] { CellChosen(index); });
  });
  connect(page, &TimetablePage::EntryChosen, this, [this, page, teachers](int entry) {
    RunGuarded([&] {
      // The chosen entry becomes the current teacher or section before the page shows it, so the
      // commands act on it.
      if (teachers)
        CurrentIndex().SetTeacher(entry);
      else
        CurrentIndex().SetSection(entry);
      page->ShowEntry(entry);
      UpdateCellCommands();
    });
  });
  connect(page, &TimetablePage::RemainingChosen, this, [this] { UpdateCellCommands(); });
  connect(page, &TimetablePage::CaptionLinkActivated, this, [this] { shell().Open(WindowId::Teacher); });
  connect(page, &TimetablePage::WarningExplained, this,
          [this](const QString& text, const QString& caption) { ShowInfo(text.toStdString(), caption.toStdString()); });
  return page;
}

SchoolTimetablePage* TRunFrm::BuildSchoolPage() {
  fSchool = new SchoolTimetablePage(this);
  connect(fSchool, &SchoolTimetablePage::CellChosen, this, [this](const QModelIndex& index) {
    if (fShownPage == SchoolPage) RunGuarded([&] { SchoolCellChosen(index); });
  });
  return fSchool;
}

RoomTimetablePage* TRunFrm::BuildRoomsPage() {
  fRooms = new RoomTimetablePage(this);
  connect(fRooms, &RoomTimetablePage::CaptionLinkActivated, this, [this] { shell().Open(WindowId::Room); });
  // The page only reads: the cell chosen is told in the status bar as a screen reader says it.
  connect(fRooms, &RoomTimetablePage::CellChosen, this, [this](const QModelIndex& index) {
    // Cells marked as headings put nothing in the status bar.
    if (const TScheduleCell* cell = fRooms->Model().Cell(index); cell != nullptr && !cell->heading)
      statusBar()->showMessage(QString::fromStdString(SpokenCellText(*cell)));
  });
  return fRooms;
}

void TRunFrm::BuildRunMenu() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  QMenu* run = new QMenu(QStringLiteral("ت&وزيع"), this);
  for (C id : {C::RunAll, C::RunCurrent, C::RunRemainingSubject, C::RunSubjectOnDay, C::GoToTimetable})
    run->addAction(c.Action(id));
  // Inserted before the help menu, so help stays the last menu in the bar.
  menuBar()->insertMenu(HelpMenu()->menuAction(), run);
  HelpMenu()->setTitle(QStringLiteral("المسا&عدة"));
  ToolBar()->addSeparator();
  ToolBar()->addAction(c.Action(C::RunAll));
  ToolBar()->addAction(c.Action(C::RunCurrent));
  ToolBar()->addAction(c.Action(C::Conditions));
  // The lists' pop-up: the go-to command.
  for (TimetablePage* page : {fTeachers, fSections}) {
    QListWidget& list = page->Remaining();
    list.setContextMenuPolicy(Qt::ActionsContextMenu);
    list.addAction(c.Action(C::GoToTimetable));
    list.addAction(c.Action(C::RunRemainingSubject));
    list.addAction(c.Action(C::RunSubjectOnDay));
  }
}

int TRunFrm::Page() const { return fShownPage; }

// The count follows the school's data, not the tab's visibility, which ShowPage brings up to date.
int TRunFrm::PageCount() const { return School().HasRooms() ? 5 : 4; }

bool TRunFrm::RoomsTabShown() const { return fPages->isTabVisible(RoomsPage); }

void TRunFrm::ShowPage(int page) {
  fChangingPage = true;
  // The rooms tab is shown or hidden first, as rooms may have been added or deleted since; hiding
  // the current tab can emit currentChanged, which the flag silences.
  fPages->setTabVisible(RoomsPage, School().HasRooms());
  fChangingPage = false;
  // A school whose rooms are gone opens at the sections' page instead.
  if (page == RoomsPage && !School().HasRooms()) page = SectionsPage;
  // A page number out of range leaves the shown page as it was.
  if (page < 0 || page >= PageCount()) return;
  if (rInitPage(page)) {
    fChangingPage = true;
    fPages->setCurrentIndex(page);
    fChangingPage = false;
  }
}

int TRunFrm::CurrentHelpTopic() const {
  // Indexed by the shown page in Page order, so the array holds one topic for each of the five
  // pages.
  static constexpr int kTopics[] = {29100, 29200, 29300, 29500, 29400};
  return kTopics[fShownPage];
}

// Reopens at the page stored last by rInitPage.
void TRunFrm::Activated() { ShowPage(CurrentIndex().RunFormPage); }

void TRunFrm::Reread() {
  // Only a visible window refills its page now.
  if (isVisible()) ShowPage(fShownPage);
}

bool TRunFrm::rInitPage(int page) {
  CommandRegistry& c = shell().Commands();
  switch (page) {
    case TeachersPage:
      c.Action(CommandId::RunCurrent)->setStatusTip(QStringLiteral("توزيع حصص المعلم الحالي"));
      c.Action(CommandId::ClearCurrentTimetable)->setStatusTip(QStringLiteral("مسح جدول المعلم الحالي"));
      fTeachers->Fill(CurrentIndex().Teacher());
      break;
    case SectionsPage:
      c.Action(CommandId::RunCurrent)->setStatusTip(QStringLiteral("توزيع حصص الشعبة الحالية"));
      c.Action(CommandId::ClearCurrentTimetable)->setStatusTip(QStringLiteral("مسح جدول الشعبة الحالية"));
      fSections->Fill(CurrentIndex().Section());
      break;
    case SchoolPage:
      // The school page may refuse, as when there are no lessons; rInitPage then returns before
      // anything below changes.
      if (!fSchool->Fill()) return false;
      break;
    case RoomsPage:
      // Keeps the room already chosen; Fill falls back to the first room when the index is -1 or
      // past the list.
      if (!fRooms->Fill(fRooms->Combo().currentIndex())) return false;
      break;
    // InfoPage and any number not listed fill the info page.
    default: fInfo->Fill(); break;
  }
  fShownPage = page;
  // The switch command names the other kind of timetable: on the sections page it offers the
  // teachers' timetables.
  c.Action(CommandId::TeacherSectionSwitch)
      ->setText(page == SectionsPage ? QStringLiteral("جداول المعلمين&") : QStringLiteral("جداول الشعب&"));
  ShowPageCommands(page);
  UpdateCellCommands();
  // Stored so that Activated reopens the window at this page.
  CurrentIndex().RunFormPage = page;
  return true;
}

TimetablePage* TRunFrm::ShownTimetable() const {
  // The school, rooms and info pages have no TimetablePage, so callers must handle nullptr.
  return fShownPage == TeachersPage ? fTeachers : fShownPage == SectionsPage ? fSections : nullptr;
}

ScheduleGridModel& TRunFrm::TeacherGridModel() const { return fTeachers->Model(); }
ScheduleGridModel& TRunFrm::SectionGridModel() const { return fSections->Model(); }
ScheduleGridModel& TRunFrm::SchoolGridModel() const { return fSchool->Model(); }
ScheduleGridView& TRunFrm::TeacherGridView() const { return fTeachers->Grid(); }
ScheduleGridView& TRunFrm::SectionGridView() const { return fSections->Grid(); }
ScheduleGridView& TRunFrm::SchoolGridView() const { return fSchool->Grid(); }
QComboBox& TRunFrm::TeacherCombo() const { return fTeachers->Combo(); }
QComboBox& TRunFrm::SectionCombo() const { return fSections->Combo(); }
QListWidget& TRunFrm::TeacherRemaining() const { return fTeachers->Remaining(); }
QListWidget& TRunFrm::SectionRemaining() const { return fSections->Remaining(); }
bool TRunFrm::BusyWarningShown() const { return fTeachers->WarningShown(); }
QString TRunFrm::BalanceText() const { return fSections->WarningText(); }
QTreeWidget& TRunFrm::StatisticsTree() const { return fInfo->StatisticsTree(); }
QString TRunFrm::RemainingText() const { return fInfo->RemainingText(); }

}  // namespace vantorel
