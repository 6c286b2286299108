#pragma once
// The send-to-spreadsheet options dialog: what the timetable workbook shows. It edits a copy and
// stores it only when the person presses send, so cancelling leaves the kept options as they were.
#include <QDialog>

#include "reports/TimetableWorkbook.h"

class QCheckBox;
class QPushButton;

namespace vantorel {

class TPrintDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintDialog(TWorkbookOptions& options, QWidget* parent = nullptr);

  QCheckBox* ShowTimingBox() const { return fShowTiming; }
  QCheckBox* HideBreaksBox() const { return fHideBreaks; }
  QCheckBox* LeftToRightBox() const { return fLeftToRight; }
  QCheckBox* ShowTeacherBox() const { return fShowTeacher; }
  QCheckBox* ShowRoomsBox() const { return fShowRooms; }
  QPushButton* SendButton() const { return fSendButton; }
  QPushButton* CancelButton() const { return fCancelButton; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TickFromOptions();
  void StoreOptions();

  TWorkbookOptions& fOptions;
  QCheckBox* fShowTiming = nullptr;
  QCheckBox* fHideBreaks = nullptr;
  QCheckBox* fLeftToRight = nullptr;
  QCheckBox* fShowTeacher = nullptr;
  QCheckBox* fShowRooms = nullptr;
  QPushButton* fSendButton = nullptr;
  QPushButton* fCancelButton = nullptr;
};

// Shows the dialog modally over the options kept for the run; answers false when the person cancels.
bool AskWorkbookOptions(QWidget* parent, TWorkbookOptions& options = WorkbookOptions());

}  // namespace vantorel
