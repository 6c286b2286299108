#pragma once
// "ضبط التوقيت": the editor of one bell schedule. It works on a scratch copy that is not part of the
// data set, so nothing changes until "حفظ وإغلاق"; "إلغاء الأمر" leaves the data set as it was.
#include <QDialog>
#include <memory>

#include "ui/data/NumberBox.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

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

  // "تصحيح": the fields into the scratch copy; a number out of its range is refused (false).
  bool ApplyFields();
  // The add/delete-break button.
  void ToggleBreak();
  // "حفظ وإغلاق".
  void SaveAndClose();

  QLineEdit* NameEdit() const { return fName; }
  TNumberBox* HourBox() const { return fHour; }
  TNumberBox* MinuteBox() const { return fMinute; }
  TNumberBox* PeriodLengthBox() const { return fPeriodLength; }
  TNumberBox* BreakLengthBox() const { return fBreakLength; }
  TNumberBox* TransitionBox() const { return fTransition; }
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
  TNumberBox* fHour;
  TNumberBox* fMinute;
  TNumberBox* fPeriodLength;
  QLabel* fBreakLabel;
  TNumberBox* fBreakLength;
  QLabel* fBreakUnit;
  TNumberBox* fTransition;
  QListWidget* fIntervals;
  QPushButton* fBreakButton;
};

// The line of an interval in the bell-schedule lists: its name and its time.
QString IntervalLine(TTiming& timing, int index);

}  // namespace vantorel
