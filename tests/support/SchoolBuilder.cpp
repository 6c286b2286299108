/*
 * Builds test schools on the global data set through its own creators and setters, calling
 * SchoolData() afresh each time. Lookups by name scan the record lists and throw invalid_argument
 * when nothing matches. An assignment makes the grade subject and each teacher's special only
 * where they are missing. It then creates one element from the first special and joins the others
 * to it. Place fills that element's sessions in list order.
 */
#include "support/SchoolBuilder.h"

#include <stdexcept>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Returns the first record with the name, so a duplicate name resolves to the earliest record in
// the list.
template <class T>
T* Named(const TList<T>& list, const std::string& name, const char* what) {
  for (T* record : list) {
    if (record->name() == name) return record;
  }
  throw std::invalid_argument(std::string("SchoolBuilder: no ") + what + " named " + name);
}

}  // namespace

SchoolBuilder& SchoolBuilder::Days(int dayCount, int dayLen) {
  SchoolData().SetDayCount(dayCount);
  SchoolData().SetDayLen(dayLen);
  return *this;
}

SchoolBuilder& SchoolBuilder::Grade(const std::string& name, int sections, int totalHours) {
  TGrade* grade = SchoolData().CreateGrade();
  grade->SetName(name);
  grade->SetCode(name);
  // A totalHours of 0 or below leaves the grade's own default untouched.
  if (totalHours > 0) grade->SetTotalHours(totalHours);
  grade->SetMySectionCount(sections);
  return *this;
}

SchoolBuilder& SchoolBuilder::Subject(const std::string& name, int sessionLen) {
  tSubject* subject = SchoolData().CreateSubject();
  subject->SetName(name);
  subject->SetSessionLen(sessionLen);
  return *this;
}

SchoolBuilder& SchoolBuilder::Teacher(const std::string& name, int load) {
  tTeacher* teacher = SchoolData().CreateTeacher();
  teacher->SetName(name);
  // Any negative load, not only -1, takes the school's weekly hours as they stand at this call.
  teacher->SetTotalHours(load < 0 ? SchoolData().WeeklyHours() : load);
  return *this;
}

tElement* SchoolBuilder::Assign(const std::string& teacher, const std::string& subject, tSection* section,
                                int periods) {
  return AssignJoint({teacher}, subject, section, periods);
}

tElement* SchoolBuilder::AssignJoint(std::initializer_list<std::string> teachers, const std::string& subject,
                                     tSection* section, int periods) {
  // An empty teacher list or a null section throws before anything is created.
  if (teachers.size() == 0 || section == nullptr) throw std::invalid_argument("SchoolBuilder: empty assignment");
  tSubject* s = SubjectNamed(subject);
  // An existing grade subject keeps its period count; periods only seeds a new one.
  if (SchoolData().FindGradeSubject(section->Grade(), s) == nullptr) {
    SchoolData().CreateGradeSubject(section->Grade(), s, periods);
  }
  tElement* element = nullptr;
  for (const std::string& name : teachers) {
    tTeacher* t = TeacherNamed(name);
    tSpecial* special = SchoolData().FindSpecial(t, s);
    if (special == nullptr) special = SchoolData().CreateSpecial(t, s);
    // The first teacher's special creates the element together with its sessions. Each later
    // teacher's special is added to that same element.
    if (element == nullptr) {
      element = SchoolData().CreateElement(special, section, periods);
    } else {
      element->addUpSpecial(special);
    }
  }
  return element;
}

tHour* SchoolBuilder::Place(tElement* element, int day, int period, bool locked) {
  for (tHour* hour : element->MyHours()) {
    // Placed sessions are skipped, so repeated calls fill successive sessions. Once none is left,
    // the call throws.
    if (hour->done()) continue;
    hour->SetHour(day, period);
    if (locked) hour->SetLocked(true);
    return hour;
  }
  throw std::invalid_argument("SchoolBuilder: every session of the element is placed");
}

TGrade* SchoolBuilder::GradeNamed(const std::string& name) const { return Named(SchoolData().Grades(), name, "grade"); }

tSection* SchoolBuilder::Section(const std::string& grade, int k) const {
  const TGrade* g = GradeNamed(grade);
  for (tSection* section : SchoolData().Sections()) {
    // k counts down over this grade's sections only, so k=2 returns the grade's second section in
    // list order. A k of 0 or below never reaches zero and throws.
    if (section->Grade() == g && --k == 0) return section;
  }
  throw std::invalid_argument("SchoolBuilder: grade " + grade + " has too few sections");
}

tSubject* SchoolBuilder::SubjectNamed(const std::string& name) const {
  return Named(SchoolData().subjects(), name, "subject");
}

tTeacher* SchoolBuilder::TeacherNamed(const std::string& name) const {
  return Named(SchoolData().Teachers(), name, "teacher");
}

}  // namespace vantorel
