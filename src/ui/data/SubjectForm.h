#pragma once
// "بيانات المواد": the subjects with their block length (and whether a break may split a block),
// their rooms, their group and whether a section may be shared between teachers.
#include "ui/data/GeneralDataForm.h"
#include "ui/data/NumberBox.h"

class QCheckBox;
class QLineEdit;

namespace vantorel {

class TSubjectForm : public TGeneralDataForm {
  Q_OBJECT
 public:
  explicit TSubjectForm(Shell& shell);

  int RecordCount() const override;
  QString CellText(int record, int column) const override;

  QLineEdit* NameEdit() const { return fName; }
  TNumberBox* SessionLenBox() const { return fSessionLen; }
  QCheckBox* NoBreakBox() const { return fNoBreak; }
  TNumberBox* RoomsBox() const { return fRooms; }
  TNumberBox* GroupBox() const { return fGroup; }
  QCheckBox* SharedBox() const { return fShared; }

  // The shared-subject box has a help page of its own.
  int CurrentHelpTopic() const override;

 protected:
  tSerialNo* Record(int record) const override;
  std::string DeleteMessage(int record) const override;
  void ShowFields() override;
  void UpdateRecord() override;
  QWidget* FirstField() const override;
  int InitialRow() const override;

 private:
  QLineEdit* fName;
  TNumberBox* fSessionLen;
  QCheckBox* fNoBreak;
  TNumberBox* fRooms;
  TNumberBox* fGroup;
  QCheckBox* fShared;
};

}  // namespace vantorel
