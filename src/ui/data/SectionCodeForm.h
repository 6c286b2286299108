#pragma once
// "رموز الشعب": how sections are coded (digits, Latin letters, Arabic letters, or each code typed),
// with the codes of every section, and which sections hold no pupils (teachers' meetings, duties).
// Sections come and go through their grade's section count, so this window neither adds nor deletes.
#include "ui/data/GeneralDataForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vantorel {

class TSectionCodeForm : public TGeneralDataForm {
  Q_OBJECT
 public:
  // The custom kind: every code is typed.
  static constexpr int kCustomKind = 3;

  explicit TSectionCodeForm(Shell& shell);

  int RecordCount() const override;
  QString CellText(int record, int column) const override;

  QComboBox* KindList() const { return fKind; }
  QLineEdit* CodeEdit() const { return fCode; }
  QCheckBox* WithoutPupilsBox() const { return fWithoutPupils; }

 protected:
  tSerialNo* Record(int record) const override;
  std::string DeleteMessage(int record) const override;
  void ShowFields() override;
  void UpdateRecord() override;
  void PrepareFields() override;
  QWidget* FirstField() const override;
  int InitialRow() const override;

 private:
  void KindChosen(int kind);
  void WithoutPupilsChosen(bool value);

  QComboBox* fKind;
  QLineEdit* fCode;
  QLabel* fCodeLabel;
  QCheckBox* fWithoutPupils;
};

}  // namespace vantorel
