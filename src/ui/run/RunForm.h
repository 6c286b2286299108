#pragma once
// The schedules window: where timetables are generated, improved and read, per teacher, per
// section and for the whole school, with the quality statistics on the first page.
#include <functional>
#include <vector>

#include "model/VtSet.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/GeneralInputForm.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QWidget;

namespace vantorel {

class ScheduleGridModel;
class ScheduleGridView;
class WhyReportView;
class tElement;
class tSection;
class tTeacher;
struct TScheduleCell;

class TRunFrm : public TGeneralInputForm {
  Q_OBJECT
 public:
  enum Page { InfoPage = 0, TeachersPage = 1, SectionsPage = 2, SchoolPage = 3 };

  explicit TRunFrm(Shell& shell);

  int PageCount() const override { return 4; }
  int Page() const override;
  void ShowPage(int page) override;
  void Reread() override;
  int CurrentHelpTopic() const override;

  // Prepares and shows the page; false when it cannot be shown (the school page without lessons).
  bool rInitPage(int page);

  // For tests and pictures.
  ScheduleGridModel& TeacherGridModel() const { return *fTeacherModel; }
  ScheduleGridModel& SectionGridModel() const { return *fSectionModel; }
  ScheduleGridModel& SchoolGridModel() const { return *fSchoolModel; }
  ScheduleGridView& TeacherGridView() const { return *fTeacherGrid; }
  ScheduleGridView& SectionGridView() const { return *fSectionGrid; }
  ScheduleGridView& SchoolGridView() const { return *fSchoolGrid; }
  // The pop-up menu of the three grids, and the window's editing menus by their captions.
  QMenu& GridMenu() const { return *fGridMenu; }
  std::vector<QMenu*> EditingMenus() const;
  QComboBox& TeacherCombo() const { return *fTeacherCombo; }
  QComboBox& SectionCombo() const { return *fSectionCombo; }
  QListWidget& TeacherRemaining() const { return *fTeacherRemaining; }
  QListWidget& SectionRemaining() const { return *fSectionRemaining; }
  bool BusyWarningShown() const;
  QString BalanceText() const;
  QTreeWidget& StatisticsTree() const { return *fTree; }
  QString RemainingText() const;
  QPushButton& CompleteButton() const { return *fComplete; }
  WhyReportView& WhyView() const { return *fWhy; }

 protected:
  void Activated() override;

 private:
  struct TimetablePage;
  QWidget* BuildInfoPage();
  QWidget* BuildTimetablePage(bool teachers);
  QWidget* BuildSchoolPage();
  void BuildRunMenu();
  void BuildEditingMenus();
  void BindCommands();
  void BindEditingCommands();
  void BindPlacingCommands();
  // Which menus and commands the page shows.
  void ShowPageCommands(int page);

  void rmInitPage();
  void rsInitPage();
  void riInitPage();
  bool rInitFullPage();
  void rmGetData(int teacher);
  void rsGetData(int section);
  void ShowBusyWarning(bool raised);
  void ShowSectionBalance(int balance);
  void UpdateCellCommands();
  void CellChosen(const QModelIndex& index);
  void SchoolCellChosen(const QModelIndex& index);
  void MoveComboToRemaining(QComboBox& combo, bool forward);

  tElement* SelectedRemaining() const;
  const TScheduleCell* CurrentCell() const;
  ScheduleGridView* PageGrid() const;
  ScheduleGridModel* PageModel() const;
  // The combo's teacher (section) on its page; nullptr elsewhere or without a choice.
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
  // 0) found no cell.
  void RunCommand(const QString& name, const std::function<void()>& run, const std::function<tElement*()>& firstLeft,
                  int day = 0, bool checkMatch = true);
  // A pass over the whole timetable as one undoable step, with its button off while it runs.
  void RunPass(QPushButton* button, const QString& name, void (*pass)());
  void Complete();
  void Improve();
  void Compact();
  void GoToTimetable();

  QTabWidget* fPages = nullptr;
  QTreeWidget* fTree = nullptr;
  QPushButton* fComplete = nullptr;
  WhyReportView* fWhy = nullptr;  // why lessons are left, on the information page
  QPushButton* fImprove = nullptr;
  QPushButton* fCompact = nullptr;
  QLabel* fQuality = nullptr;  // how compact the timetable is, beside the statistics
  QLabel* fRemaining = nullptr;  // how many lessons are placed and how many remain
  QComboBox* fTeacherCombo = nullptr;
  QComboBox* fSectionCombo = nullptr;
  ScheduleGridView* fTeacherGrid = nullptr;
  ScheduleGridView* fSectionGrid = nullptr;
  ScheduleGridView* fSchoolGrid = nullptr;
  QMenu* fBusyMenu = nullptr;
  QMenu* fCloseMenu = nullptr;
  QMenu* fLockMenu = nullptr;
  QMenu* fClearMenu = nullptr;
  QMenu* fBackupMenu = nullptr;
  QMenu* fGridMenu = nullptr;
  QAction* fToolClear = nullptr;  // the tool bar's clear button: the current timetable or all
  QListWidget* fTeacherRemaining = nullptr;
  QListWidget* fSectionRemaining = nullptr;
  QWidget* fBusyWarning = nullptr;
  QWidget* fBalance = nullptr;
  QLabel* fBalanceLabel = nullptr;
  QString fBalanceMessage;
  ScheduleGridModel* fTeacherModel = nullptr;
  ScheduleGridModel* fSectionModel = nullptr;
  ScheduleGridModel* fSchoolModel = nullptr;
  TVtSet fTeacherSet;
  std::vector<bool> fExpanded;  // the statistics tree's first nodes, kept across refills
  int fShownPage = SectionsPage;
  bool fChangingPage = false;
};

}  // namespace vantorel
