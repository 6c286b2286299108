#pragma once
// "بيانات الصفوف والشُعب": the grades with their weekly and daily periods, their number of sections
// and their bell schedule.
#include "ui/data/GeneralDataForm.h"
#include "ui/data/NumberBox.h"

class QComboBox;
class QLineEdit;

namespace vantorel {

class TGradeForm : public TGeneralDataForm {
  Q_OBJECT
 public:
  explicit TGradeForm(Shell& shell);

  int RecordCount() const override;
  QString CellText(int record, int column) const override;

  // The bell schedule list gets the focus (the bell schedules window sends the person here).
  void FocusTiming();

  QLineEdit* NameEdit() const { return fName; }
  QLineEdit* CodeEdit() const { return fCode; }
  TNumberBox* WeeklyBox() const { return fWeekly; }
  TNumberBox* DailyBox() const { return fDaily; }
  TNumberBox* SectionsBox() const { return fSections; }
  QComboBox* TimingList() const { return fTiming; }

 protected:
  tSerialNo* Record(int record) const override;
  std::string DeleteMessage(int record) const override;
  void ShowFields() override;
  void UpdateRecord() override;
  void PrepareFields() override;
  QWidget* FirstField() const override;
  int InitialRow() const override;

 private:
  QLineEdit* fName;
  QLineEdit* fCode;
  TNumberBox* fWeekly;
  TNumberBox* fDaily;
  TNumberBox* fSections;
  QComboBox* fTiming;
};

}  // namespace vantorel
