#pragma once
// A page of the schedules window that shows one timetable at a time: a teacher's or a section's.
// The same page serves both; what differs (whose list, which warning) follows its kind.
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QModelIndex;
class QPushButton;

namespace vantorel {

class ScheduleGridModel;
class ScheduleGridView;
class tElement;
class tSection;
class tTeacher;

class TimetablePage : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Teachers, Sections };

  TimetablePage(Kind kind, QWidget* parent);

  Kind Of() const { return fKind; }
  // Refills the list of teachers (sections), each marked when lessons remain, and shows `entry`.
  void Fill(int entry);
  // Shows the timetable of the list's `entry` with its remaining lessons; an entry out of the
  // list shows an empty grid.
  void ShowEntry(int entry);
  // The list's teacher (section) when it is a valid one; nullptr on the other kind of page.
  tTeacher* Teacher() const;
  tSection* Section() const;
  // The chosen line of the remaining lessons, nullptr when none.
  tElement* SelectedRemaining() const;
  // Moves the list's choice to the next (previous) teacher or section with lessons left.
  void MoveToRemaining(bool forward);

  QComboBox& Combo() const { return *fCombo; }
  QListWidget& Remaining() const { return *fRemaining; }
  ScheduleGridView& Grid() const { return *fGrid; }
  ScheduleGridModel& Model() const { return *fModel; }
  QPushButton& RunRemainingButton() const { return *fRunRemaining; }
  bool WarningShown() const;
  QString WarningText() const;

 signals:
  // The person chose another teacher (section) in the list.
  void EntryChosen(int entry);
  // The person chose a cell of the grid, with the mouse or the arrow keys.
  void CellChosen(const QModelIndex& index);
  void RemainingChosen();
  // The teachers' caption is a link to their data window.
  void CaptionLinkActivated();
  // The warning's button: what it means and what to do, to be told to the person.
  void WarningExplained(const QString& text, const QString& caption);

 private:
  void ShowTeacherWarning(const tTeacher* teacher);
  void ShowSectionBalance(int balance);
  void ExplainWarning();

  Kind fKind;
  ScheduleGridModel* fModel = nullptr;
  QComboBox* fCombo = nullptr;
  QListWidget* fRemaining = nullptr;
  QPushButton* fRunRemaining = nullptr;
  ScheduleGridView* fGrid = nullptr;
  QWidget* fWarning = nullptr;
  QLabel* fWarningLabel = nullptr;
  QString fBalanceMessage;
};

}  // namespace vantorel
