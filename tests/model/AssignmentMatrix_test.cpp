// The assignment window's matrix: cells, totals and how the totals compare.
#include "model/AssignmentMatrix.h"

#include <gtest/gtest.h>

#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

using AssignmentMatrixTest = SchoolFixture;

TEST_F(AssignmentMatrixTest, CellsTotalsAndColours) {
  SchoolBuilder b;
  b.Days(5, 6).Grade("g", 2, 6).Subject("math").Subject("club").Teacher("zaid", 7).Teacher("amal", 2);
  b.SubjectNamed("club")->Setshared(true);
  tSection* s1 = b.Section("g", 1);
  tSection* s2 = b.Section("g", 2);
  b.Assign("zaid", "math", s1, 4);
  b.Assign("zaid", "math", s2, 4);
  b.AssignJoint({"zaid", "amal"}, "club", s2, 2);

  const TAssignmentMatrix m = ComposeAssignmentMatrix();
  ASSERT_EQ(m.RowCount(), 3);  // zaid-math, zaid-club, amal-club
  ASSERT_EQ(m.ColumnCount(), 2);
  EXPECT_EQ(m.rows[0]->Subject()->name(), "math");
  EXPECT_EQ(m.Text(0, 0), "4");
  EXPECT_EQ(m.Text(0, 1), "4");
  EXPECT_EQ(m.Text(1, 0), "");
  EXPECT_EQ(m.At(1, 1), m.At(2, 1)) << "a shared assignment shows on the row of each of its links";
  EXPECT_EQ(m.Text(2, 1), "م2");

  EXPECT_EQ(m.rowTotals, (std::vector<int>{8, 2, 2}));
  // zaid teaches 10 against a load of 7; amal 2 against 2.
  EXPECT_EQ(b.TeacherNamed("zaid")->SumInput(), 10);
  EXPECT_EQ(m.rowCompare, (std::vector<int>{1, 1, 0}));
  // Each section has 6 periods a week: the first has 4, the second 6.
  EXPECT_EQ(m.columnTotals, (std::vector<int>{4, 6}));
  EXPECT_EQ(s2->SumInput, 6);
  EXPECT_EQ(m.columnCompare, (std::vector<int>{-1, 0}));
}

TEST_F(AssignmentMatrixTest, AnEmptyDataSetGivesAnEmptyMatrix) {
  const TAssignmentMatrix m = ComposeAssignmentMatrix();
  EXPECT_EQ(m.RowCount(), 0);
  EXPECT_EQ(m.ColumnCount(), 0);
  EXPECT_EQ(CompareToTarget(3, 4), -1);
  EXPECT_EQ(CompareToTarget(4, 4), 0);
  EXPECT_EQ(CompareToTarget(5, 4), 1);
}

}  // namespace
}  // namespace vantorel
