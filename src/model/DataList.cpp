/*
 * Builds, finds and orders the records of one data set. Every Create method allocates a record and
 * links it into its list through AddToList, then fills in the given links, which is how each
 * record gets its position (ndx). Lookups go by position, by ID, or by exact text, and the
 * duplicate checks skip the record being edited. Each sort passes its list a comparator that
 * returns -1, 0 or 1; most of them order records by the positions of the records they refer to.
 */
#include "model/DataList.h"

#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"

namespace vantorel {
namespace {

template <class T>
T* Append(TList<T>& list) {
  // The record joins the list itself through AddToList; the list's destructor frees it later.
  auto* record = new T();
  record->AddToList(&list);
  return record;
}

template <class T>
T* FindById(const TList<T>& list, int id) {
  // A linear scan that answers the first match, so with duplicate IDs the earlier record wins;
  // nullptr means no record has the ID.
  for (T* record : list) {
    if (record->ID() == id) return record;
  }
  return nullptr;
}

template <class T, class Text>
bool TextExists(const TList<T>& list, Text text, const std::string& value, int otherThanNdx) {
  // `otherThanNdx` excludes the record being edited, so keeping its own name is not reported as a
  // duplicate. The comparison is exact, so text that differs in case or spacing counts as
  // different.
  for (T* record : list) {
    if (record->ndx() != otherThanNdx && text(record) == value) return true;
  }
  return false;
}

// A missing grade, teacher or section reads as -1, so records without one sort before every record
// that has one.
int Position(const tSerialNo* record) { return record == nullptr ? -1 : record->ndx(); }

int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

TDataList::TDataList() : tSerialNo(tDataType::dtDBase), fSchoolRec(std::make_unique<TSchoolRec>()) {}

// The lists free their records (dependent lists first); the school record goes last.
TDataList::~TDataList() = default;

tSubject* TDataList::CreateSubject() { return Append(fSubjects); }
TTiming* TDataList::CreateTiming() { return Append(fTimings); }
TGrade* TDataList::CreateGrade() { return Append(fGrades); }

tGradeSubject* TDataList::CreateGradeSubject(TGrade* grade, tSubject* subject, int thePeriodCount) {
  tGradeSubject* record = Append(fGradeSubjects);
  record->SetGrade(grade);
  record->SetSubject(subject);
  record->SetPeriodCount(thePeriodCount);
  return record;
}

// Without a grade the section gets no code and no timetable.
tSection* TDataList::CreateSection(TGrade* grade, int positionInGrade) {
  tSection* record = Append(fSections);
  record->SetGrade(grade);
  if (grade != nullptr) {
    GenerateSectionCode(record, positionInGrade);
    record->InitTimeTable();
  }
  return record;
}

tTeacher* TDataList::CreateTeacher() { return Append(fTeachers); }

tSpecial* TDataList::CreateSpecial(tTeacher* teacher, tSubject* subject) {
  tSpecial* record = Append(fSpecials);
  record->SetTeacher(teacher);
  record->SetSubject(subject);
  return record;
}

// Unless both the special and the section are given, the new element comes back with no links and
// no period count.
tElement* TDataList::CreateElement(tSpecial* special, tSection* section, int thePeriodCount) {
  tElement* record = Append(fElements);
  if (special != nullptr && section != nullptr) {
    record->addUpSpecial(special);
    record->addUpSection(section);
    record->SetPeriodCount(thePeriodCount);
  }
  return record;
}

tHour* TDataList::CreateHour(tElement* element) {
  tHour* record = Append(fHours);
  if (element != nullptr) record->SetElement(element);
  return record;
}

// The day and the period are stored even when no teacher covers the slot.
TBackupHour* TDataList::CreateBackupHour(int day, int period, tTeacher* teacher) {
  TBackupHour* record = Append(fBackups);
  record->SetDayNo(day);
  record->SetPeriodNo(period);
  if (teacher != nullptr) record->SetTeacher(teacher);
  return record;
}

tRoom* TDataList::CreateRoom(const std::string& name) {
  tRoom* record = Append(fRooms);
  record->SetName(name);
  return record;
}

// These getters do no range check: the caller passes a position inside the list.
tSubject* TDataList::GetSubject(int theNdx) const { return fSubjects[theNdx]; }
TGrade* TDataList::GetGrade(int theNdx) const { return fGrades[theNdx]; }
tGradeSubject* TDataList::GetGradeSubject(int theNdx) const { return fGradeSubjects[theNdx]; }
tSection* TDataList::GetSection(int theNdx) const { return fSections[theNdx]; }
tTeacher* TDataList::GetTeacher(int theNdx) const { return fTeachers[theNdx]; }
tSpecial* TDataList::GetSpecial(int theNdx) const { return fSpecials[theNdx]; }
tElement* TDataList::GetElement(int theNdx) const { return fElements[theNdx]; }
tHour* TDataList::GetHour(int theNdx) const { return fHours[theNdx]; }
TBackupHour* TDataList::GetBackupHour(int theNdx) const { return fBackups[theNdx]; }
tRoom* TDataList::GetRoom(int theNdx) const { return fRooms[theNdx]; }

// The default schedule is created first, so the list is never empty and First() always has a
// record to answer. Example: index 5 with two schedules answers schedule 0.
TTiming* TDataList::GetTiming(int theNdx) {
  AddTimingToDataBeforeVer295();
  if (theNdx < 0 || theNdx >= fTimings.Count()) return fTimings.First();
  return fTimings[theNdx];
}

void TDataList::AddTimingToDataBeforeVer295() {
  if (fTimings.Empty()) CreateTiming();
}

// Rooms are not among these lists; any other index goes to RaiseInternal.
int TDataList::ItemCount(int listIndex) const {
  switch (listIndex) {
    case kSubjects: return fSubjects.Count();
    case kTimings: return fTimings.Count();
    case kGrades: return fGrades.Count();
    case kGradeSubjects: return fGradeSubjects.Count();
    case kSections: return fSections.Count();
    case kTeachers: return fTeachers.Count();
    case kSpecials: return fSpecials.Count();
    case kElements: return fElements.Count();
    case kHours: return fHours.Count();
    case kBackups: return fBackups.Count();
    default: RaiseInternal("strange case in TDataList.Get items count!.");
  }
}

void TDataList::SetFirstDay(int value) { fSchoolRec->SetFirstDay(value); }
void TDataList::SetDayCount(int value) { fSchoolRec->SetDayCount(value); }
void TDataList::SetDayLen(int value) { fSchoolRec->SetDayLen(value); }

// A room with an empty code can match only by its name.
tRoom* TDataList::FindRoom(const std::string& nameOrCode) const {
  for (tRoom* room : fRooms) {
    if (room->name() == nameOrCode || (!room->code().empty() && room->code() == nameOrCode)) return room;
  }
  return nullptr;
}

tSubject* TDataList::GetSubjectById(int subjectId) const { return FindById(fSubjects, subjectId); }
TGrade* TDataList::GetGradeById(int gradeId) const { return FindById(fGrades, gradeId); }
tSection* TDataList::GetSectionById(int sectionId) const { return FindById(fSections, sectionId); }
tTeacher* TDataList::GetTeacherById(int teacherId) const { return FindById(fTeachers, teacherId); }

bool TDataList::GradeNameExists(const std::string& aGradeName, int otherThanNdx) const {
  return TextExists(
      fGrades, [](const TGrade* g) { return g->name(); }, aGradeName, otherThanNdx);
}

bool TDataList::GradeCodeExists(const std::string& aGradeCode, int otherThanNdx) const {
  return TextExists(
      fGrades, [](const TGrade* g) { return g->code(); }, aGradeCode, otherThanNdx);
}

bool TDataList::SubjectNameExists(const std::string& aSubjectName, int otherThanNdx) const {
  return TextExists(
      fSubjects, [](const tSubject* s) { return s->name(); }, aSubjectName, otherThanNdx);
}

bool TDataList::TeacherNameExists(const std::string& aTeacherName, int otherThanNdx) const {
  return TextExists(
      fTeachers, [](const tTeacher* t) { return t->name(); }, aTeacherName, otherThanNdx);
}

void TDataList::SortSections() {
  fSections.Sort(
      [](const tSection* a, const tSection* b) { return Compare(Position(a->Grade()), Position(b->Grade())); });
}

void TDataList::SortSpecials() {
  fSpecials.Sort([](const tSpecial* a, const tSpecial* b) {
    const int byTeacher = Compare(Position(a->Teacher()), Position(b->Teacher()));
    if (byTeacher != 0) return byTeacher;
    return Compare(Position(a->Subject()), Position(b->Subject()));
  });
}

// Unlike SortSpecials, every special must have a teacher here, because the comparator reads the
// teacher's name with no null check; SortSpecialsBySubjectName needs a subject in the same way.
void TDataList::SortSpecialsByTeacherName() {
  fSpecials.Sort(
      [](const tSpecial* a, const tSpecial* b) { return CompareUtf16(a->Teacher()->name(), b->Teacher()->name()); });
}

void TDataList::SortSpecialsBySubjectName() {
  fSpecials.Sort(
      [](const tSpecial* a, const tSpecial* b) { return CompareUtf16(a->Subject()->name(), b->Subject()->name()); });
}

void TDataList::SortBackups() {
  fBackups.Sort([](const TBackupHour* a, const TBackupHour* b) { return Compare(a->BackupOrder(), b->BackupOrder()); });
}

void TDataList::SortElements() {
  // Every teacher's space count is set to -1 before the comparisons, which read TeacherSpaces.
  for (tTeacher* teacher : fTeachers) teacher->SetSpaceCount(-1);
  fElements.Sort([](const tElement* a, const tElement* b) {
    // Longer sessions come first, then more periods, then fewer teacher spaces, then section
    // position. Example: an element with session length 2 and 4 periods goes before one with
    // length 1 and 6 periods, because length is compared first.
    if (a->SessionLen() != b->SessionLen()) return Compare(b->SessionLen(), a->SessionLen());
    if (a->PeriodCount() != b->PeriodCount()) return Compare(b->PeriodCount(), a->PeriodCount());
    const int bySpaces = Compare(a->TeacherSpaces(), b->TeacherSpaces());
    if (bySpaces != 0) return bySpaces;
    return Compare(Position(a->section()), Position(b->section()));
  });
}

void TDataList::SortSessionsInElements() {
  for (tElement* element : fElements) element->SortSessionsByLength();
}

void TDataList::SortSessions() {
  // Orders the sessions by section position, then day, then lesson number, so each section's
  // sessions are grouped in week order.
  fHours.Sort([](const tHour* a, const tHour* b) {
    const int bySection = Compare(Position(a->Section()), Position(b->Section()));
    if (bySection != 0) return bySection;
    const int byDay = Compare(a->Day(), b->Day());
    if (byDay != 0) return byDay;
    return Compare(a->Lesson(), b->Lesson());
  });
}

}  // namespace vantorel
