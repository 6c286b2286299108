#pragma once
// The schedules window: where timetables are generated, improved and read, per teacher, per
// section and for the whole school, with the quality statistics on the first page. Each page is a
// widget of its own; the window holds the commands, which act on the page shown.
#include <functional>
#include <vector>

#include "ui/shell/CommandId.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/GeneralInputForm.h"

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QModelIndex;
class QTabWidget;
class QTreeWidget;

namespace vantorel {

class RoomTimetablePage;
class RunInfoPage;
class SchoolTimetablePage;
class ScheduleGridModel;
class ScheduleGridView;
class TimetablePage;
class tElement;
class tSection;
class tTeacher;
struct TScheduleCell;

class TRunFrm : public TGeneralInputForm {
  Q_OBJECT
 public:
  enum Page { InfoPage = 0, TeachersPage = 1, SectionsPage = 2, SchoolPage = 3, RoomsPage = 4 };

  explicit TRunFrm(Shell& shell);

  // The rooms page is offered only to a school that has rooms.
  int PageCount() const override;
  int Page() const override;
  void ShowPage(int page) override;
  void Reread() override;
  int CurrentHelpTopic() const override;

  // Prepares and shows the page; false when it cannot be shown (the school page without lessons).
  bool rInitPage(int page);

  // For tests and pictures.
  ScheduleGridModel& TeacherGridModel() const;
  ScheduleGridModel& SectionGridModel() const;
  ScheduleGridModel& SchoolGridModel() const;
  ScheduleGridView& TeacherGridView() const;
  ScheduleGridView& SectionGridView() const;
  ScheduleGridView& SchoolGridView() const;
  RoomTimetablePage& RoomsPageWidget() const { return *fRooms; }
  // Whether the rooms page's tab is shown.
  bool RoomsTabShown() const;
  // The pop-up menu of the three grids, and the window's editing menus by their captions.
  QMenu& GridMenu() const { return *fGridMenu; }
  std::vector<QMenu*> EditingMenus() const;
  QComboBox& TeacherCombo() const;
  QComboBox& SectionCombo() const;
  QListWidget& TeacherRemaining() const;
  QListWidget& SectionRemaining() const;
  bool BusyWarningShown() const;
  QString BalanceText() const;
  QTreeWidget& StatisticsTree() const;
  QString RemainingText() const;
  RunInfoPage& Info() const { return *fInfo; }

 protected:
  void Activated() override;

 private:
  TimetablePage* BuildTimetablePage(bool teachers);
  SchoolTimetablePage* BuildSchoolPage();
  RoomTimetablePage* BuildRoomsPage();
  void BuildRunMenu();
  void BuildEditingMenus();
  void BindCommands();
  void BindEditingCommands();
  void BindPlacingCommands();
  // Which menus and commands the page shows.
  void ShowPageCommands(int page);

  // The teacher's or the section's page when it is the one shown; nullptr on the others.
  TimetablePage* ShownTimetable() const;
  void UpdateCellCommands();
  void CellChosen(const QModelIndex& index);
  void SchoolCellChosen(const QModelIndex& index);

  tElement* SelectedRemaining() const;
  const TScheduleCell* CurrentCell() const;
  ScheduleGridView* PageGrid() const;
  ScheduleGridModel* PageModel() const;
  // The shown page's teacher (section); nullptr elsewhere or without a choice.
  tTeacher* ComboTeacher() const;
  tSection* ComboSection() const;
  // Runs the change as one undoable step and rebuilds the page; answers whether it changed anything.
  bool EditStep(const QString& name, const std::function<void()>& change,
                DesktopDocument::StepKind kind = DesktopDocument::StepKind::Single);
  // The grid's selected cells (the current one when nothing is selected) of the page.
  std::vector<const TScheduleCell*> SelectedCells() const;
  void LockSelection(bool locked);
  void ClearSelectedCell();
  void ClearAllBusyAsked();
  void PlaceWithoutDisplacing();
  void TeacherSectionSwitch();
  void TeachersOfSections();
  // The shading of where the chosen remaining lesson could go.
  void ShowVerdicts();
  bool CanDrag(const ScheduleGridModel& model, const QModelIndex& index) const;
  void Dropped(ScheduleGridModel& model, const QModelIndex& from, const QModelIndex& to);
  // Data check, the run as one undoable step with the wait cursor, the match check, the rebuild,
  // and what it came to; when it placed nothing, why `firstLeft`'s next lesson (on `day` when above
  // 0) found no cell. Answers whether the data check let the run go.
  bool RunCommand(const QString& name, const std::function<void()>& run, const std::function<tElement*()>& firstLeft,
                  int day = 0, bool checkMatch = true);
  // A pass over the whole timetable as one undoable step, with its command off while it runs.
  // Runs a pass as one undoable step and shows how the figures went; `pass` answers what the pass
  // said of how it ended (empty when nothing), which the outcome line adds.
  void RunPass(CommandId command, const QString& name, const std::function<std::string()>& pass);
  void GoToTimetable();

  QTabWidget* fPages = nullptr;
  RunInfoPage* fInfo = nullptr;
  TimetablePage* fTeachers = nullptr;
  TimetablePage* fSections = nullptr;
  SchoolTimetablePage* fSchool = nullptr;
  RoomTimetablePage* fRooms = nullptr;
  QMenu* fBusyMenu = nullptr;
  QMenu* fCloseMenu = nullptr;
  QMenu* fLockMenu = nullptr;
  QMenu* fClearMenu = nullptr;
  QMenu* fBackupMenu = nullptr;
  QMenu* fGridMenu = nullptr;
  QAction* fToolClear = nullptr;  // the tool bar's clear button: the current timetable or all
  int fShownPage = SectionsPage;
  bool fChangingPage = false;
};

}  // namespace vantorel
