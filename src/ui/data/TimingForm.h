#pragma once
// "الأزمنة وموقع الفسحة": the bell schedules, the periods and breaks of the chosen one, and the
// commands to edit ("&تحرير", in the editor "ضبط التوقيت") and delete a schedule.
#include "ui/shell/GeneralInputForm.h"

class QListWidget;
class QPushButton;

namespace vantorel {

class TTimingDlg;

class TTimingForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  explicit TTimingForm(Shell& shell);
  ~TTimingForm() override;

  // Fills the list of schedules (ending with "إضافة توقيت جديد") and the chosen one's details.
  void FillTimings();
  void DeleteTiming();
  // Opens the editor on the chosen schedule (a new one on "إضافة توقيت جديد").
  void EditTiming();

  void Reread() override;
  void ShowRecord(int record) override;

  QListWidget* TimingList() const { return fTimings; }
  QListWidget* DetailsList() const { return fDetails; }
  QPushButton* DeleteButton() const { return fDelete; }
  QPushButton* EditButton() const { return fEdit; }
  TTimingDlg& Editor() const { return *fEditor; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TimingChosen(int row);
  // The schedule of a list entry; -1 for "إضافة توقيت جديد".
  int TimingOfRow(int row) const;

  QListWidget* fTimings;
  QListWidget* fDetails;
  QPushButton* fDelete;
  QPushButton* fEdit;
  TTimingDlg* fEditor;
};

}  // namespace vantorel
