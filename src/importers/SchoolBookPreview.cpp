#include "importers/SchoolBookPreview.h"

#include <set>

#include "importers/SchoolBookNames.h"
#include "model/Element.h"
#include "model/GradeSubject.h"
#include "model/Grade.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel {

using namespace book_names;

namespace {

template <class T, class Name>
std::set<std::string> NamesOf(const TList<T>& list, Name nameOf) {
  std::set<std::string> names;
  for (const T* record : list) names.insert(nameOf(record));
  return names;
}

template <class Row, class Exists>
void Add(std::vector<TSheetPreview>& out, const char* sheet, const std::vector<Row>& rows, Exists exists) {
  if (rows.empty()) return;
  TSheetPreview preview{sheet, {}, 0, 0};
  for (const Row& row : rows) {
    const bool known = exists(row);
    preview.rows[row.row] = known ? TRowChange::Changed : TRowChange::Added;
    ++(known ? preview.changed : preview.added);
  }
  out.push_back(std::move(preview));
}

}  // namespace

std::vector<TSheetPreview> PreviewSchoolBook(const TSchoolBook& book) {
  tSchool& school = School();
  const auto timings = NamesOf(school.Timings(), [](const TTiming* t) { return t->TimingName(); });
  const auto subjects = NamesOf(school.subjects(), [](const tSubject* s) { return s->name(); });
  const auto grades = NamesOf(school.Grades(), [](const TGrade* g) { return g->name(); });
  const auto teachers = NamesOf(school.Teachers(), [](const tTeacher* t) { return t->name(); });
  std::set<std::pair<std::string, std::string>> gradeSubjects, assignments;
  for (const tGradeSubject* gs : school.GradeSubjects())
    gradeSubjects.emplace(gs->grade()->name(), gs->subject()->name());
  for (const tElement* element : school.Elements())
    for (const tSection* section : element->UpSections()) assignments.emplace(section->code(), element->subject()->name());

  std::vector<TSheetPreview> out;
  const bool schoolGiven = book.school.name || book.school.dayCount || book.school.dayLen || book.school.firstDay;
  if (schoolGiven) out.push_back({kSchoolSheet, {}, 0, 1});
  Add(out, kTimingSheet, book.timings, [&](const auto& r) { return timings.count(r.name) != 0; });
  Add(out, kSubjectSheet, book.subjects, [&](const auto& r) { return subjects.count(r.name) != 0; });
  Add(out, kGradeSheet, book.grades, [&](const auto& r) { return grades.count(r.name) != 0; });
  Add(out, kGradeSubjectSheet, book.gradeSubjects,
      [&](const auto& r) { return gradeSubjects.count({r.grade, r.subject}) != 0; });
  Add(out, kTeacherSheet, book.teachers, [&](const auto& r) { return teachers.count(r.name) != 0; });
  Add(out, kAssignmentSheet, book.assignments,
      [&](const auto& r) { return assignments.count({r.section, r.subject}) != 0; });
  const auto added = [](const auto&) { return false; };
  Add(out, kBusySheet, book.busy, added);
  Add(out, kClosedSheet, book.closed, added);
  Add(out, kLessonSheet, book.lessons, added);
  return out;
}

}  // namespace vantorel
