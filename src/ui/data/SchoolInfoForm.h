#pragma once
// "بيانات المدرسة": the school's name, its working week and how extra periods are closed. The window
// has no button to apply: its fields are written when it closes, whatever closes it.
#include "ui/data/NumberBox.h"
#include "ui/shell/GeneralInputForm.h"

class QComboBox;
class QLineEdit;

namespace vantorel {

class TSchoolInfoForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  explicit TSchoolInfoForm(Shell& shell);

  // The first-day list runs from Friday (item 0) to Thursday (item 6); the school record counts
  // Saturday 1 .. Friday 7.
  static int FirstDayOfItem(int item) { return item == 0 ? 7 : item; }
  static int ItemOfFirstDay(int firstDay) { return firstDay % 7; }

  // Writes the fields into the school record; false when the window must stay open.
  bool CommitFields();

  void setVisible(bool visible) override;
  void Reread() override;

  QLineEdit* NameEdit() const { return fName; }
  QComboBox* FirstDayList() const { return fFirstDay; }
  TNumberBox* DayCountBox() const { return fDayCount; }
  TNumberBox* DayLenBox() const { return fDayLen; }
  QComboBox* CloseExtraList() const { return fCloseExtra; }
  QLineEdit* NoteEdit() const { return fNote; }

 protected:
  void Activated() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillFields();
  void FillWeek();
  void RebuildCloseExtraList();

  QLineEdit* fName;
  QComboBox* fFirstDay;
  TNumberBox* fDayCount;
  TNumberBox* fDayLen;
  QComboBox* fCloseExtra;
  QLineEdit* fNote;
  // Set while the fields are being written, so that the data set's own refresh leaves them alone.
  bool fCommitting = false;
  // Set when leaving was refused until the window is active again: a second attempt to leave in
  // the meantime (the activation coming back to the other window) asks nothing again.
  bool fRefused = false;
};

}  // namespace vantorel
