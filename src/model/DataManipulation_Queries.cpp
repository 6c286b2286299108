// Finders, counts and totals over the data set.
#include <string>

#include "base/InternalError.h"
#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/ValueRanges.h"

namespace vantorel {
namespace {

template <class T, class Pred>
T* FirstWhere(const TList<T>& list, Pred match) {
  // The first match in list order, or nullptr when nothing matches; the finders and TeachesSection
  // rely on this.
  for (T* record : list) {
    if (match(record)) return record;
  }
  return nullptr;
}

template <class T, class Pred>
int CountWhere(const TList<T>& list, Pred match) {
  int count = 0;
  for (const T* record : list) {
    if (match(record)) ++count;
  }
  return count;
}

// The n-th (from 0) record of the list that matches, or nothing.
template <class T, class Pred>
T* NthWhere(const TList<T>& list, int n, Pred match) {
  // n is counted down on each match and compared before the decrement. Example: n = 1 with matches
  // at positions 2 and 5: the first match leaves n at 0 and the second returns the record at 5. A
  // negative n returns nothing without walking the list.
  if (n < 0) return nullptr;
  for (T* record : list) {
    if (match(record) && n-- == 0) return record;
  }
  return nullptr;
}

template <class Pred>
int PeriodsOfElements(const TList<tElement>& elements, Pred match) {
  int sum = 0;
  for (const tElement* element : elements) {
    // Sums the weekly PeriodCount of the matching elements, whether or not their sessions are
    // placed.
    if (match(element)) sum += element->PeriodCount();
  }
  return sum;
}

template <class Pred>
int PeriodsOfGradeSubjects(const TList<tGradeSubject>& gradeSubjects, const TGrade* grade, Pred match) {
  int sum = 0;
  for (const tGradeSubject* gs : gradeSubjects) {
    // Only grade subjects of the given grade are summed, and match is asked only about those.
    if (gs->grade() == grade && match(gs)) sum += gs->PeriodCount();
  }
  return sum;
}

// Whether the element includes the section (any of its sections) or the special.
bool Includes(const tSerialNo* obj, const tElement* element) {
  // For a section this matches any of the element's sections, whereas IsElementOf looks only at
  // the first. An element shared by several sections therefore adds to the TSF totals of each of
  // them, but it is counted by ElementCountOf and ElementsOf only for its first section.
  if (obj != nullptr && obj->DataType() == tDataType::dtSection) {
    return element->IsSection(static_cast<const tSection*>(obj));
  }
  return TDataManipulation::IsElementOf(obj, element);
}

// A grade subject without a subject counts as unshared.
bool SubjectShared(const tGradeSubject* gs) { return gs->subject() != nullptr && gs->subject()->shared(); }

}  // namespace

// ---- finders ----

tSpecial* TDataManipulation::FindSpecial(const tTeacher* teacher, const tSubject* subject) const {
  // Both must match exactly, so a null subject finds only a link that has no subject.
  return FirstWhere(fSpecials, [=](const tSpecial* s) { return s->Teacher() == teacher && s->Subject() == subject; });
}

tElement* TDataManipulation::FindElement(const tSection* section, const tSubject* subject) const {
  return FirstWhere(fElements, [=](const tElement* e) { return e->section() == section && e->subject() == subject; });
}

tGradeSubject* TDataManipulation::FindGradeSubject(const TGrade* grade, const tSubject* subject) const {
  return FirstWhere(fGradeSubjects, [=](const tGradeSubject* gs) {
    // A null subject matches any subject, which is how GetPeriodCountOf(grade, nullptr) reads the
    // count of the grade's first grade subject.
    return gs->grade() == grade && (subject == nullptr || gs->subject() == subject);
  });
}

tSpecial* TDataManipulation::SpecialsOf(const tTeacher* teacher, int n) const {
  tSpecial* found = NthWhere(fSpecials, n, [teacher](const tSpecial* s) { return s->Teacher() == teacher; });
  // Unlike the other finders, an index past the teacher's links, or a negative one, raises instead
  // of returning nothing.
  if (found == nullptr) RaiseInternal("p- special index out of range! in TDataManipulation.SpecialsOf method");
  return found;
}

tElement* TDataManipulation::ElementsOf(const tSerialNo* obj, int n) const {
  tElement* found = NthWhere(fElements, n, [obj](const tElement* e) { return IsElementOf(obj, e); });
  if (found == nullptr) RaiseInternal("p- element index out of range! in tTimeTable.GetMyElement method");
  return found;
}

bool TDataManipulation::IsElementOf(const tSerialNo* obj, const tElement* element) {
  if (obj == nullptr || element == nullptr) return false;
  switch (obj->DataType()) {
    // A section test compares only the element's first section; teachers and specials match any of
    // the element's links, and any other record type never matches.
    case tDataType::dtSection: return element->section() == obj;
    case tDataType::dtTeacher: return element->IsTeacher(static_cast<const tTeacher*>(obj));
    case tDataType::dtSpecial: return element->isSpecial(static_cast<const tSpecial*>(obj));
    default: return false;
  }
}

// ---- counts and totals ----

int TDataManipulation::SpecialCountOf(const tTeacher* teacher) const {
  return CountWhere(fSpecials, [teacher](const tSpecial* s) { return s->Teacher() == teacher; });
}

int TDataManipulation::ElementCountOf(const tSerialNo* obj) const {
  return CountWhere(fElements, [obj](const tElement* e) { return IsElementOf(obj, e); });
}

bool TDataManipulation::TeachesSection(const tTeacher* teacher, const tSection* section) const {
  // The section must be the element's first section, while the teacher may be any of its links.
  return FirstWhere(fElements, [=](const tElement* e) { return e->section() == section && e->IsTeacher(teacher); }) !=
         nullptr;
}

int TDataManipulation::NumOfSections(const TGrade* grade) const {
  return CountWhere(fSections, [grade](const tSection* s) { return s->Grade() == grade; });
}

TGrade* TDataManipulation::FirstGradeUsing(const TTiming* timing) const {
  return FirstWhere(fGrades, [timing](const TGrade* g) { return g->Timing() == timing; });
}

int TDataManipulation::SubjectCountOfGroup(int theGroupNo) const {
  return CountWhere(fSubjects, [theGroupNo](const tSubject* s) { return s->GroupNo() == theGroupNo; });
}

int TDataManipulation::GetPeriodCountOf(const TGrade* grade, const tSubject* subject) const {
  const tGradeSubject* gs = FindGradeSubject(grade, subject);
  // A missing grade subject reads as 0 periods.
  return gs != nullptr ? gs->PeriodCount() : 0;
}

void TDataManipulation::SetPeriodCountOf(TGrade* grade, tSubject* subject, int Value) {
  tGradeSubject* gs = FindGradeSubject(grade, subject);
  // An existing grade subject takes the value and is freed when it is 0. A missing one is created
  // only for 1..kMaxCount, so setting 0 or an out-of-range count on a missing pair does nothing.
  if (gs != nullptr) {
    gs->SetPeriodCount(Value);
    if (Value == 0) delete gs;
  } else if (InRange(Value, 1, kMaxCount)) {
    CreateGradeSubject(grade, subject, Value);
  }
}

std::string TDataManipulation::PeriodCountStr(const tElement* element) const {
  const tSubject* subject = element->subject();
  const std::string count = std::to_string(element->PeriodCount());
  // A shared subject puts a one-letter prefix before the number. Example: a count of 3 shows as
  // that letter followed by "3".
  return subject != nullptr && subject->shared() ? "م" + count : count;
}

int TDataManipulation::TotalPeriodsOf(const tTeacher* teacher) const {
  // The whole PeriodCount of an element with several teachers counts in full for each of them.
  return PeriodsOfElements(fElements, [teacher](const tElement* e) { return e->IsTeacher(teacher); });
}

int TDataManipulation::TotalPeriodsOf(const TGrade* grade) const {
  return PeriodsOfGradeSubjects(fGradeSubjects, grade, [](const tGradeSubject*) { return true; });
}

int TDataManipulation::GSF_TotalUnsharedPeriodsOf(const TGrade* grade) const {
  // The unshared and shared totals together equal TotalPeriodsOf(grade), because each grade
  // subject falls on exactly one side.
  return PeriodsOfGradeSubjects(fGradeSubjects, grade, [](const tGradeSubject* gs) { return !SubjectShared(gs); });
}

int TDataManipulation::GSF_TotalSharedPeriodsOf(const TGrade* grade) const {
  return PeriodsOfGradeSubjects(fGradeSubjects, grade, SubjectShared);
}

int TDataManipulation::TSF_TotalUnsharedPeriodsOf(const tSerialNo* obj) const {
  // These totals split by the element having more than one teacher link, not by the subject's
  // shared flag used in the GSF totals.
  return PeriodsOfElements(fElements, [obj](const tElement* e) { return !e->MultiTeachers() && Includes(obj, e); });
}

int TDataManipulation::TSF_TotalSharedPeriodsOf(const tSerialNo* obj) const {
  return PeriodsOfElements(fElements, [obj](const tElement* e) { return e->MultiTeachers() && Includes(obj, e); });
}

int TDataManipulation::TotalPeriodCount() const {
  return PeriodsOfElements(fElements, [](const tElement*) { return true; });
}

// The number of cells in a week. Example: 5 days of 7 periods gives 35.
int TDataManipulation::WeeklyHours() const { return DayCount() * DayLen(); }

int TDataManipulation::DonePeriodCount() const {
  int sum = 0;
  for (const tHour* hour : fHours) {
    // Sums session lengths rather than counting sessions; RemainPeriodCount sums the sessions this
    // skips, so the two together cover every session in fHours.
    if (hour->done()) sum += hour->SessionLen();
  }
  return sum;
}

int TDataManipulation::RemainPeriodCount() const {
  int sum = 0;
  for (const tHour* hour : fHours) {
    if (!hour->done()) sum += hour->SessionLen();
  }
  return sum;
}

}  // namespace vantorel
