/*
 * Keeps a snapshot of the school's grades, subjects and period counts for the grade-by-subject
 * grid. Refresh rebuilds the snapshot, and data() answers only from it. GradeOf and SubjectOf turn
 * a cell into positions, where a negative value marks a heading: subject -2 is the names row,
 * subject -1 the totals row, and grade -1 the subject-name column.
 */
#include "ui/data/GradeSubjectModel.h"

#include "model/AssignmentMatrix.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Subject.h"
#include "school/School.h"
#include "ui/shell/GridLook.h"

namespace vantorel {

void GradeSubjectModel::Refresh() {
  const tSchool& school = School();
  // When the counts of grades and subjects are unchanged, Refresh signals dataChanged over the
  // whole grid instead of a reset, so the view keeps its current cell and selection.
  const bool sameShape = fGrades == school.GradeCount() && fSubjects == school.SubjectCount();
  if (!sameShape) beginResetModel();
  fGrades = school.GradeCount();
  fSubjects = school.SubjectCount();
  fGradeNames.clear();
  fSubjectNames.clear();
  fTotals.clear();
  fCompare.clear();
  for (TGrade* grade : school.Grades()) {
    fGradeNames.push_back(QString::fromStdString(grade->name()));
    const int unshared = school.GSF_TotalUnsharedPeriodsOf(grade);
    const int shared = school.GSF_TotalSharedPeriodsOf(grade);
    // Example: 28 unshared and 4 shared periods show as 28+(4م), while 0 shared shows just 28.
    fTotals.push_back(shared > 0 ? QStringLiteral("%1+(%2م)").arg(unshared).arg(shared) : QString::number(unshared));
    // Refresh also writes each grade's summed periods into the grade itself, as SumInput.
    grade->SumInput = unshared + shared;
    fCompare.push_back(CompareToTarget(grade->SumInput, grade->TotalHours()));
  }
  for (const tSubject* subject : school.subjects()) fSubjectNames.push_back(QString::fromStdString(subject->name()));
  // The first entry of a grade and subject counts, as the finder would answer it.
  fPeriods.assign(static_cast<size_t>(fGrades) * static_cast<size_t>(fSubjects), -1);
  for (const tGradeSubject* entry : school.GradeSubjects()) {
    if (entry->grade() == nullptr || entry->subject() == nullptr) continue;
    // Subject-major layout: with 5 grades, subject 2 and grade 1 sit at 2*5+1 = 11.
    const size_t at = static_cast<size_t>(entry->subject()->ndx()) * static_cast<size_t>(fGrades) +
                      static_cast<size_t>(entry->grade()->ndx());
    if (fPeriods[at] < 0) fPeriods[at] = entry->PeriodCount();
  }
  if (!sameShape) {
    endResetModel();
  } else if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

int GradeSubjectModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fSubjects + kFixedRows;
}

int GradeSubjectModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fGrades + kFixedColumns;
}

QVariant GradeSubjectModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int grade = GradeOf(index);
  const int subject = SubjectOf(index);
  const bool heading = grade < 0 || subject < 0;
  switch (role) {
    case kHeadingCellRole: return heading;
    // The compare value is given only for grade cells in the totals row, and is 0 everywhere else.
    case kCompareDataRole: return subject == -1 && grade >= 0 ? fCompare[static_cast<size_t>(grade)] : 0;
    case Qt::DisplayRole: break;
    default: return {};
  }
  if (grade < 0) {
    // The corner cells of the two heading rows carry fixed labels.
    if (subject == -2) return QStringLiteral("الصف");
    if (subject == -1) return QStringLiteral("المجموع");
    return fSubjectNames[static_cast<size_t>(subject)];
  }
  if (subject == -2) return fGradeNames[static_cast<size_t>(grade)];
  if (subject == -1) return fTotals[static_cast<size_t>(grade)];
  const int periods =
      fPeriods[static_cast<size_t>(subject) * static_cast<size_t>(fGrades) + static_cast<size_t>(grade)];
  // Any cell still at -1 shows as 0.
  return QString::number(std::max(periods, 0));
}

}  // namespace vantorel
