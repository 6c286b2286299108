#pragma once
// "عدد حصص المواد": how many periods a week each subject has in each grade, typed cell by cell
// into the box above the grid, with each grade's total against its weekly periods.
#include "ui/data/NumberBox.h"
#include "ui/shell/GeneralInputForm.h"

class QLabel;
class QPushButton;
class QTableView;

namespace vantorel {

class FrozenHeadings;
class GradeSubjectModel;

class TGradeSubjectForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  explicit TGradeSubjectForm(Shell& shell);

  // "تصحيح": the box's value becomes the current cell's periods.
  void UpdateCell();
  // Makes the cell of the grade and subject (list positions) current.
  void SelectCell(int grade, int subject);

  QTableView* Grid() const { return fGrid; }
  TNumberBox* CountBox() const { return fCount; }
  QLabel* CellLabel() const { return fCellLabel; }
  QPushButton* CorrectButton() const { return fCorrect; }

  void Reread() override;

 protected:
  void Activated() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  // The box and the label show the current cell.
  void ShowCell();

  GradeSubjectModel* fModel;
  QTableView* fGrid;
  FrozenHeadings* fFrozen;
  TNumberBox* fCount;
  QLabel* fCellLabel;
  QPushButton* fCorrect;
  int fGrade = 0;
  int fSubject = 0;
};

}  // namespace vantorel
