#pragma once
// "شروط الإحتياط": how many substitutes every period needs, and how many substitute duties each
// teacher may take in a week. Viewed, or edited and then stored or dropped as a whole; storing is
// one undoable step that also rebuilds the duty slots of the week.
#include "ui/shell/GeneralInputForm.h"

class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vantorel {

class TBackupConditionsForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  explicit TBackupConditionsForm(Shell& shell);

  // The buttons.
  void StartEditing();
  void StoreConditions();
  void CancelEditing();

  bool Editing() const { return fEditing; }
  void Reread() override;

  QSpinBox* RequiredBox() const { return fRequired; }
  QTableWidget* Grid() const { return fGrid; }
  QPushButton* EditButton() const { return fEdit; }
  QPushButton* CorrectButton() const { return fCorrect; }
  QPushButton* CancelButton() const { return fCancel; }

 protected:
  // Opens viewing the data each time it comes into view; its own message boxes leave it as it is.
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void SetEditing(bool editing);

  QSpinBox* fRequired = nullptr;
  QTableWidget* fGrid = nullptr;
  QPushButton* fEdit = nullptr;
  QPushButton* fCorrect = nullptr;
  QPushButton* fCancel = nullptr;
  bool fEditing = false;
};

}  // namespace vantorel
