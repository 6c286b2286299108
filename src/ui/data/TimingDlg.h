#pragma once
// "ضبط التوقيت": the editor of one bell schedule. It works on a scratch copy that is not part of the
// data set, so nothing changes until "حفظ وإغلاق"; "إلغاء الأمر" leaves the data set as it was.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vantorel {

class DesktopDocument;
class TInterval;
class TTiming;

class TTimingDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TTimingDlg(DesktopDocument& document, QWidget* parent = nullptr);
  ~TTimingDlg() override;

  // Prepares the editor for the bell schedule at `timing` in the list, or for a new one (-1): a
  // new one starts from what the editor last held, under the next free name.
  void Prepare(int timing);
  // Prepare, then the modal editor.
  int Execute(int timing);
  // The bell schedule being edited; -1 for a new one not saved yet.
  int CurrentTiming() const { return fCurrentTiming; }
  const TTiming& Scratch() const { return *temp; }

  // "تصحيح": the fields into the scratch copy.
  void ApplyFields();
  // The add/delete-break button.
  void ToggleBreak();
  // "حفظ وإغلاق".
  void SaveAndClose();

  QLineEdit* NameEdit() const { return fName; }
  QSpinBox* HourBox() const { return fHour; }
  QSpinBox* MinuteBox() const { return fMinute; }
  QSpinBox* PeriodLengthBox() const { return fPeriodLength; }
  QSpinBox* BreakLengthBox() const { return fBreakLength; }
  QSpinBox* TransitionBox() const { return fTransition; }
  QListWidget* IntervalList() const { return fIntervals; }
  QPushButton* BreakButton() const { return fBreakButton; }

 private:
  void FillIntervals(int selected);
  void IntervalChosen(int row);
  TInterval* SelectedInterval() const;

  DesktopDocument& fDocument;
  std::unique_ptr<TTiming> temp;
  int fCurrentTiming = -1;
  QLineEdit* fName;
  QSpinBox* fHour;
  QSpinBox* fMinute;
  QSpinBox* fPeriodLength;
  QLabel* fBreakLabel;
  QSpinBox* fBreakLength;
  QLabel* fBreakUnit;
  QSpinBox* fTransition;
  QListWidget* fIntervals;
  QPushButton* fBreakButton;
};

// The line of an interval in the bell-schedule lists: its name and its time.
QString IntervalLine(TTiming& timing, int index);

}  // namespace vantorel
