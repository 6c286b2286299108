#pragma once
// The assignment window's matrix, composed from the lists in one pass: one row per teacher-subject
// link and one column per section, in list order; a cell holds the assignment (element) of its
// column's section that includes its row's link. Each row and column carries its total and how
// that total compares with what the teacher's load or the section's week asks for.
#include <string>
#include <vector>

namespace vantorel {

class tElement;
class tSection;
class tSpecial;

// -1 when the sum falls short of the target, 1 when it goes beyond, 0 when they are equal.
int CompareToTarget(int sum, int target);

struct TAssignmentMatrix {
  std::vector<tSpecial*> rows;
  std::vector<tSection*> columns;
  // The link's periods (all its assignments), and the teacher's total against the teacher's load.
  std::vector<int> rowTotals;
  std::vector<int> rowCompare;
  // The section's periods, against the section's weekly periods.
  std::vector<int> columnTotals;
  std::vector<int> columnCompare;

  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColumnCount() const { return static_cast<int>(columns.size()); }
  tElement* At(int row, int column) const {
    return cells[static_cast<size_t>(row) * columns.size() + static_cast<size_t>(column)];
  }
  // The cell's text: the element's period count ("م" before it for a shared subject), or empty.
  std::string Text(int row, int column) const;

  std::vector<tElement*> cells;
};

// The order of the rows: the links' list order, or by teacher or subject name (a view of the links,
// which stay in their list order).
enum class TLinkOrder { List, TeacherName, SubjectName };

// Composes the matrix from the data set. Also leaves each teacher's and section's total in its
// SumInput, the working total the entry windows keep.
TAssignmentMatrix ComposeAssignmentMatrix(TLinkOrder order = TLinkOrder::List);

}  // namespace vantorel
