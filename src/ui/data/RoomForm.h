#pragma once
// "بيانات القاعات": the school's rooms, each with its name, short code and seats, the subjects whose
// lessons take place in it (laboratories, the gym), the periods it cannot be used, and the sections
// whose home room (usual classroom) it is. Built like the teachers window: a list of rooms beside
// the fields of the current one, each correction one undoable step.
#include "ui/data/GeneralDataForm.h"
#include "ui/data/NumberBox.h"

class QLineEdit;
class QListWidget;

namespace vantorel {

class TRoomPeriodsGrid;

class TRoomForm : public TGeneralDataForm {
  Q_OBJECT
 public:
  explicit TRoomForm(Shell& shell);

  int RecordCount() const override;
  QString CellText(int record, int column) const override;

  QLineEdit* NameEdit() const { return fName; }
  QLineEdit* CodeEdit() const { return fCode; }
  TNumberBox* CapacityBox() const { return fCapacity; }
  // One checkable item per subject (section), in list order.
  QListWidget* SubjectList() const { return fSubjects; }
  QListWidget* SectionList() const { return fSections; }
  TRoomPeriodsGrid* PeriodsGrid() const { return fPeriods; }

 protected:
  tSerialNo* Record(int record) const override;
  std::string DeleteMessage(int record) const override;
  void ShowFields() override;
  void UpdateRecord() override;
  void PrepareFields() override;
  QWidget* FirstField() const override;

 private:
  QLineEdit* fName;
  QLineEdit* fCode;
  TNumberBox* fCapacity;
  QListWidget* fSubjects;
  QListWidget* fSections;
  TRoomPeriodsGrid* fPeriods;
};

}  // namespace vantorel
