#pragma once
// "بيانات المعلمين": the teachers with their weekly load and the subjects they teach. A new record
// starts from the values the previous teacher showed, as teachers of one subject often share them.
#include "ui/data/GeneralDataForm.h"
#include "ui/data/NumberBox.h"

class QLineEdit;
class QListWidget;

namespace vantorel {

class TTeacherForm : public TGeneralDataForm {
  Q_OBJECT
 public:
  explicit TTeacherForm(Shell& shell);

  int RecordCount() const override;
  QString CellText(int record, int column) const override;

  QLineEdit* NameEdit() const { return fName; }
  TNumberBox* LoadBox() const { return fLoad; }
  // One checkable item per subject, in list order.
  QListWidget* SubjectList() const { return fSubjects; }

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
  TNumberBox* fLoad;
  QListWidget* fSubjects;
};

}  // namespace vantorel
