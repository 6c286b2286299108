/*
 * Builds the matrix from SchoolData: the rows are the links, ordered by OrderRows, and the columns
 * are the sections in list order. One walk over the elements fills the cells and the row, column
 * and teacher totals, which are then compared with TotalHours and also written into each teacher's
 * and section's SumInput, so composing changes the data set.
 */
#include "model/AssignmentMatrix.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "model/Element.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {

int CompareToTarget(int sum, int target) { return sum < target ? -1 : sum > target ? 1 : 0; }

std::string TAssignmentMatrix::Text(int row, int column) const {
  const tElement* element = At(row, column);
  return element != nullptr ? SchoolData().PeriodCountStr(element) : std::string();
}

namespace {

void OrderRows(std::vector<tSpecial*>& rows, TLinkOrder order) {
  if (order == TLinkOrder::List) return;
  // A link without a teacher or subject sorts by an empty name; stable_sort keeps list order among
  // equal names.
  const auto nameOf = [order](const tSpecial* link) -> std::string_view {
    if (order == TLinkOrder::TeacherName) return link->Teacher() != nullptr ? link->Teacher()->name() : std::string_view();
    return link->Subject() != nullptr ? link->Subject()->name() : std::string_view();
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const tSpecial* a, const tSpecial* b) { return CompareUtf16(nameOf(a), nameOf(b)) < 0; });
}

}  // namespace

TAssignmentMatrix ComposeAssignmentMatrix(TLinkOrder order) {
  const TDataManipulation& data = SchoolData();
  TAssignmentMatrix m;
  for (tSpecial* special : data.Specials()) m.rows.push_back(special);
  OrderRows(m.rows, order);
  // A link's row, by its list position.
  std::vector<size_t> rowOf(m.rows.size());
  // rowOf is indexed by each link's ndx, so the ndx values must be the list positions 0 to rows −
  // 1.
  for (size_t r = 0; r < m.rows.size(); ++r) rowOf[static_cast<size_t>(m.rows[r]->ndx())] = r;
  for (tSection* section : data.Sections()) m.columns.push_back(section);
  const size_t rows = m.rows.size();
  const size_t columns = m.columns.size();
  m.cells.assign(rows * columns, nullptr);
  m.rowTotals.assign(rows, 0);
  m.columnTotals.assign(columns, 0);
  std::vector<int> teacherTotals(static_cast<size_t>(data.TeacherCount()), 0);

  // Columns are the list itself, so a section's list position is its column.
  for (tElement* element : data.Elements()) {
    const int periods = element->PeriodCount();
    // Every section the element reaches adds its periods, but only its own section() gets the
    // cell: an element of 2 periods over sections A and B, with section() A, adds 2 to both
    // columns and sits only in A's.
    for (const tSection* section : element->UpSections())
      m.columnTotals[static_cast<size_t>(section->ndx())] += periods;
    const tSection* first = element->section();
    for (const tSpecial* special : element->UpSpecials()) {
      const size_t row = rowOf[static_cast<size_t>(special->ndx())];
      m.rowTotals[row] += periods;
      // Cells are row-major; a second element of the same link and section replaces the first.
      if (first != nullptr) m.cells[row * columns + static_cast<size_t>(first->ndx())] = element;
      if (special->Teacher() != nullptr) teacherTotals[static_cast<size_t>(special->Teacher()->ndx())] += periods;
    }
  }

  for (tTeacher* teacher : data.Teachers()) teacher->SetSumInput(teacherTotals[static_cast<size_t>(teacher->ndx())]);
  m.rowCompare.resize(rows);
  for (size_t r = 0; r < rows; ++r) {
    const tTeacher* teacher = m.rows[r]->Teacher();
    // Rows of the same teacher share that teacher's comparison; a row without a teacher compares
    // as 0.
    m.rowCompare[r] = teacher != nullptr ? CompareToTarget(teacher->SumInput(), teacher->TotalHours()) : 0;
  }
  m.columnCompare.resize(columns);
  for (size_t c = 0; c < columns; ++c) {
    tSection* section = m.columns[c];
    section->SumInput = m.columnTotals[c];
    m.columnCompare[c] = CompareToTarget(section->SumInput, section->TotalHours());
  }
  return m;
}

}  // namespace vantorel
