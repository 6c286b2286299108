#pragma once
// The grid of "عدد حصص المواد": one column per grade and one row per subject below two heading
// rows, the grade names and the grades' totals. A total is coloured (kCompareDataRole) by how it
// compares with the grade's weekly periods.
#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace vantorel {

class GradeSubjectModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Heading rows above the subjects, heading columns before the grades.
  static constexpr int kFixedRows = 2;
  static constexpr int kFixedColumns = 1;

  using QAbstractTableModel::QAbstractTableModel;

  // Reads the grades, subjects and periods again.
  void Refresh();
  // The grade and subject list positions of a cell; -1 in the headings.
  static int GradeOf(const QModelIndex& index) { return index.column() - kFixedColumns; }
  static int SubjectOf(const QModelIndex& index) { return index.row() - kFixedRows; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  int fGrades = 0;
  int fSubjects = 0;
  std::vector<QString> fGradeNames;
  std::vector<QString> fSubjectNames;
  std::vector<QString> fTotals;
  std::vector<int> fCompare;
  std::vector<int> fPeriods;  // subject-major
};

}  // namespace vantorel
