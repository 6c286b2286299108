#pragma once
// "توزيع المعلمين على الشُعب": which teacher teaches which subject to which section. One row per
// teacher-subject link, one column per section; Add and Delete work on the selected cells, Clear
// row on every section of the current link.
#include <functional>

#include "ui/shell/GeneralInputForm.h"

class QTableView;

namespace vantorel {

class AssignmentModel;
class FrozenHeadings;

class TJoinTeacherSectionForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  explicit TJoinTeacherSectionForm(Shell& shell);

  // The commands of the "&تحرير" menu.
  void AddCells();
  void DeleteCells();
  void ClearRow();
  void SortByTeacherName();
  void SortBySubjectName();
  void SortByTeacherList();

  // Makes the cell of the link and section (list positions) current and the only one selected.
  void SelectCell(int link, int section);
  // Selects the rectangle between two cells (list positions of links and sections).
  void SelectRange(int fromLink, int fromSection, int toLink, int toSection);

  QTableView* Grid() const { return fGrid; }
  AssignmentModel* Model() const { return fModel; }

  void Reread() override;

 protected:
  void Activated() override;
  void showEvent(QShowEvent* event) override;

 private:
  // Composes the grid again, keeping the current cell.
  void Rebuild();
  // One undoable step; the grid follows.
  void Change(const QString& text, const std::function<void()>& change);
  // When `change` would take placed lessons out of the timetables, asks first with their count
  // (`deletion`: the assignments go); answers whether to go on. The trial replaces the records, so
  // `change` must find them again by list position; the selected cells stay selected.
  bool ConfirmLessonsOut(const std::function<void()>& change, bool deletion);

  AssignmentModel* fModel;
  QTableView* fGrid;
  FrozenHeadings* fFrozen;
};


}  // namespace vantorel
