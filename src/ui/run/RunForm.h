#pragma once
// The schedules window: where timetables are generated, improved and read, per teacher, per
// section and for the whole school, with the quality statistics on the first page.
#include <functional>

#include "model/VtSet.h"
#include "ui/shell/GeneralInputForm.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QWidget;

namespace vantorel {

class ScheduleGridModel;
class tElement;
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
  QTableView& TeacherGridView() const { return *fTeacherGrid; }
  QTableView& SectionGridView() const { return *fSectionGrid; }
  QComboBox& TeacherCombo() const { return *fTeacherCombo; }
  QComboBox& SectionCombo() const { return *fSectionCombo; }
  QListWidget& TeacherRemaining() const { return *fTeacherRemaining; }
  QListWidget& SectionRemaining() const { return *fSectionRemaining; }
  bool BusyWarningShown() const;
  QString BalanceText() const;
  QTreeWidget& StatisticsTree() const { return *fTree; }

 protected:
  void Activated() override;

 private:
  struct TimetablePage;
  QWidget* BuildInfoPage();
  QWidget* BuildTimetablePage(bool teachers);
  QWidget* BuildSchoolPage();
  void BuildRunMenu();
  void BindCommands();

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
  // Data check, the run as one undoable step with the wait cursor, the match check, the rebuild.
  void RunCommand(const QString& name, const std::function<void()>& run, bool checkMatch = true);
  // A pass over the whole timetable as one undoable step, with its button off while it runs.
  void RunPass(QPushButton* button, const QString& name, void (*pass)());
  void Improve();
  void Compact();
  void GoToTimetable();

  QTabWidget* fPages = nullptr;
  QTreeWidget* fTree = nullptr;
  QPushButton* fImprove = nullptr;
  QPushButton* fCompact = nullptr;
  QLabel* fQuality = nullptr;  // how compact the timetable is, beside the statistics
  QComboBox* fTeacherCombo = nullptr;
  QComboBox* fSectionCombo = nullptr;
  QTableView* fTeacherGrid = nullptr;
  QTableView* fSectionGrid = nullptr;
  QTableView* fSchoolGrid = nullptr;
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
