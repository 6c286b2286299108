#pragma once
// "شروط المعلمين": for the chosen teacher, the most periods on each day and the most days at each
// period, with their totals against the teacher's weekly load. The limits are viewed, or edited and
// then stored or dropped as a whole; a bound can be put on every teacher at once, and suitable
// limits can be calculated for all. Every change is one undoable step of the desktop document.
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vantorel {

class DesktopDocument;
class tTeacher;

class TTeacherConditionsPage : public QWidget {
  Q_OBJECT
 public:
  TTeacherConditionsPage(DesktopDocument& document, QWidget* parent);

  // Fills the teacher list and shows the current teacher; with no teachers tells the person and
  // answers false.
  bool Build();
  // Shows the current teacher's limits from the data (typing not stored is dropped), then the
  // warning when a total is below the load.
  void ShowLimits();

  // The buttons.
  void StartEditing();
  void StoreLimits();
  void CancelEditing();
  void CalculateSuitableValues();
  // The grids' pop-up: the value of the grid's current cell as the bound of every teacher's
  // maximum there; upper lowers the maxima above it, lower raises those below it.
  void BoundAllTeachers(QTableWidget* grid, bool upper);

  bool Editing() const { return fEditing; }

  QListWidget* TeacherList() const { return fTeachers; }
  QTableWidget* DayGrid() const { return fDays; }
  QTableWidget* PeriodGrid() const { return fPeriods; }
  QWidget* Warning() const { return fWarning; }
  QPushButton* WarningButton() const { return fWarningButton; }
  QPushButton* EditButton() const { return fEdit; }
  QPushButton* CorrectButton() const { return fCorrect; }
  QPushButton* CancelButton() const { return fCancel; }
  QPushButton* CalculateButton() const { return fCalculate; }

 private:
  QWidget* BuildGrids();
  QWidget* BuildWarning();
  void AddBoundMenu(QTableWidget* grid);
  tTeacher* CurrentTeacher() const;
  void FillTeacherList();
  void FillDayGrid(const tTeacher& teacher);
  void FillPeriodGrid(const tTeacher& teacher);
  void UpdateTotals();
  void SetEditing(bool editing);
  void CheckWarning(const tTeacher& teacher);

  DesktopDocument& fDocument;
  QListWidget* fTeachers = nullptr;
  QTableWidget* fDays = nullptr;
  QTableWidget* fPeriods = nullptr;
  QWidget* fWarning = nullptr;
  QPushButton* fWarningButton = nullptr;
  QPushButton* fEdit = nullptr;
  QPushButton* fCorrect = nullptr;
  QPushButton* fCancel = nullptr;
  QPushButton* fCalculate = nullptr;
  bool fEditing = false;
  // Set while the grids are filled from the data, so that filling is not taken for typing.
  bool fFilling = false;
};

}  // namespace vantorel
