#include "model/DataManipulation.h"

#include "base/InternalError.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SessionReplacer.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"

namespace vantorel {

int TDataManipulation::sTearingDown = 0;
unsigned long TDataManipulation::sRecordsReplaced = 0;

namespace {

// Frees every record of the list for which `doomed` answers true, walking from the last record to
// the first so that freeing does not disturb the walk. A cascade may free further records of the
// same list, so the position is checked again at every step.
template <class T, class Pred>
void FreeWhere(const TList<T>& list, Pred doomed) {
  for (int i = list.Count() - 1; i >= 0; --i) {
    if (i >= list.Count()) continue;
    T* record = list[i];
    if (doomed(record)) delete record;
  }
}

bool IsElementOfGradeSubject(const tElement* element, const tGradeSubject* gradeSubject) {
  const tSection* section = element->section();
  return section != nullptr && section->Grade() == gradeSubject->grade() &&
         element->subject() == gradeSubject->subject();
}

}  // namespace

TDataManipulation::~TDataManipulation() { ReleaseAllRecords(); }

void TDataManipulation::ReleaseAllRecords() {
  ++sRecordsReplaced;
  ++sTearingDown;
  // Dependents first: every cascade a destructor would run finds nothing left to do.
  fRooms.FreeAll();
  fHours.FreeAll();
  fElements.FreeAll();
  fSpecials.FreeAll();
  fBackups.FreeAll();
  fGradeSubjects.FreeAll();
  fSections.FreeAll();
  fTeachers.FreeAll();
  fGrades.FreeAll();
  fSubjects.FreeAll();
  fTimings.FreeAll();
  --sTearingDown;
}

void TDataManipulation::resetVars() {
  fMustCheckData = false;
  DataModified = false;
  ReplaceRemovedSessions = true;
}

// ---- cascades on deletion ----

void TDataManipulation::DeleteGradeSubjects(const TGrade* grade) {
  FreeWhere(fGradeSubjects, [grade](const tGradeSubject* gs) { return gs->grade() == grade; });
}

void TDataManipulation::DeleteGradeSubjects(const tSubject* subject) {
  FreeWhere(fGradeSubjects, [subject](const tGradeSubject* gs) { return gs->subject() == subject; });
}

void TDataManipulation::DeleteSpecials(const tSubject* subject) {
  FreeWhere(fSpecials, [subject](const tSpecial* s) { return s->Subject() == subject; });
}

void TDataManipulation::DeleteSpecials(const tTeacher* teacher) {
  FreeWhere(fSpecials, [teacher](const tSpecial* s) { return s->Teacher() == teacher; });
}

void TDataManipulation::DeleteElements(tSpecial* special) {
  FreeWhere(fElements, [special](tElement* element) {
    if (!element->isSpecial(special)) return false;
    if (element->UpSpecialCount() <= 1) return true;
    element->DeleteUpSpecial(special);
    return false;
  });
}

void TDataManipulation::DeleteSharedElements(const tSubject* subject) {
  FreeWhere(fElements,
            [subject](const tElement* element) { return element->subject() == subject && element->MultiTeachers(); });
}

void TDataManipulation::DeleteElements(const tSection* section) {
  FreeWhere(fElements, [section](tElement* element) {
    if (element->section() == section) return true;
    // A several-section element (old files) that only includes the section keeps its other
    // sections; it must not keep a reference to the freed one.
    if (element->IsSection(section)) element->DeleteUpSection(section);
    return false;
  });
}

void TDataManipulation::DeleteElements(const tGradeSubject* gradeSubject) {
  FreeWhere(fElements,
            [gradeSubject](const tElement* element) { return IsElementOfGradeSubject(element, gradeSubject); });
}

// ---- cascades on changes ----

void TDataManipulation::Subject_AfterSessionLenChanged(const tSubject* subject) {
  for (tElement* element : fElements) {
    if (element->subject() == subject) element->SetSessionLen(subject->SessionLen());
  }
}

void TDataManipulation::GradeAfterTotalHourChanged(TGrade* grade) {
  for (tSection* section : fSections) {
    if (section->Grade() == grade) section->SetGrade(grade);
  }
}

void TDataManipulation::GradeSubject_AfterPeriodCountChanged(const tGradeSubject* gradeSubject) {
  const int count = gradeSubject->PeriodCount();
  FreeWhere(fElements, [gradeSubject, count](tElement* element) {
    if (!IsElementOfGradeSubject(element, gradeSubject)) return false;
    if (count <= 0) return true;
    element->SetPeriodCount(count);
    return false;
  });
}

void TDataManipulation::SchoolRec_AfterSectionCodeChanged() {
  for (tSection* section : fSections) {
    if (section->Grade() != nullptr) GenerateSectionCode(section);
  }
}

template <class Pred>
void TDataManipulation::UnplaceSessions(Pred leaves) {
  for (tHour* hour : fHours) {
    if (hour->done() && leaves(*hour)) hour->Delete();
  }
}

void TDataManipulation::SchoolRec_DayCountDecreased(int NewDayCount) {
  UnplaceSessions([NewDayCount](const tHour& hour) { return hour.Day() > NewDayCount; });
  DropBackupsOutside(NewDayCount, DayLen());
}

void TDataManipulation::SchoolRec_DayLenChanged(int newDayLen) {
  if (newDayLen < DayLen()) SchoolRec_DayLenDecreased(newDayLen);
  for (TTiming* timing : fTimings) timing->SetPeriodCount(newDayLen);
}

// A session is taken out when any of its periods falls beyond the new day length: a block that
// ran past the end of the day would stand on periods that no longer exist.
void TDataManipulation::SchoolRec_DayLenDecreased(int newDayLen) {
  UnplaceSessions([newDayLen](const tHour& hour) { return hour.LastPeriod() > newDayLen; });
  DropBackupsOutside(DayCount(), newDayLen);
}

void TDataManipulation::SchoolRec_RequiredBackupsChanged() {
  const int required = SchoolRec().RequiredBackups();
  for (tTeacher* teacher : fTeachers) teacher->SetMaxBackups(required);
}

void TDataManipulation::CloseExtraEveryDay() {
  for (tSection* section : fSections) section->CloseExtraEveryDay();
  AdjustTeacherSchedules();
}

void TDataManipulation::CloseExtraOnLastDay() {
  for (tSection* section : fSections) section->CloseExtraOnLastDay();
  AdjustTeacherSchedules();
}

// ---- bulk operations ----

void TDataManipulation::OpenAllPeriods() {
  for (tSection* section : fSections) section->OpenAllPeriods();
  // Teachers marked noSection at a cell that opened are needed there again.
  AdjustTeacherSchedules();
}

void TDataManipulation::CloseAllSections(int day, int period) {
  for (tSection* section : fSections) {
    tHour* hour = section->GetSessionTbl(day, period);
    if (hour != nullptr && hour->done()) hour->Delete();
    section->SetState(day, period, tStateValue::SectionClosed);
  }
  // The teachers' marks follow the closed cell, and the cells a taken-out block also covered.
  for (int p = 1; p <= DayLen(); ++p) Adjust_AllLockedAndNoSection(day, p);
}

void TDataManipulation::ClearAll() {
  UnplaceSessions([](const tHour& hour) { return !hour.locked(); });
}

void TDataManipulation::CeilMaxOnDay(int day, int value) {
  for (tTeacher* teacher : fTeachers) {
    if (teacher->MaxOnDay(day) > value) teacher->SetMaxOnDay(day, value);
  }
}

void TDataManipulation::FloorMaxOnDay(int day, int value) {
  for (tTeacher* teacher : fTeachers) {
    if (teacher->MaxOnDay(day) < value) teacher->SetMaxOnDay(day, value);
  }
}

void TDataManipulation::CeilMaxAtPeriod(int period, int value) {
  for (tTeacher* teacher : fTeachers) {
    if (teacher->MaxAtPeriod(period) > value) teacher->SetMaxAtPeriod(period, value);
  }
}

void TDataManipulation::FloorMaxAtPeriod(int period, int value) {
  for (tTeacher* teacher : fTeachers) {
    if (teacher->MaxAtPeriod(period) < value) teacher->SetMaxAtPeriod(period, value);
  }
}

void TDataManipulation::InitAllCounters() {
  for (tTeacher* teacher : fTeachers) teacher->CountWorkDaysAndPeriods();
}

// ---- emptying ----

void TDataManipulation::Empty() {
  ++sRecordsReplaced;
  // Dependents before what they hang on, and every list from its last record: a record freed from
  // the front of its list shifts the rest, and an owner freed first walks the lists of its
  // dependents to free them one by one from the middle, so emptying a large school grew with the
  // square of its lessons and assignments. Freed this way, every cascade finds nothing left to do.
  fHours.FreeAll();
  fElements.FreeAll();
  fBackups.FreeAll();
  fSpecials.FreeAll();
  fGradeSubjects.FreeAll();
  fSections.FreeAll();
  fRooms.FreeAll();
  fGrades.FreeAll();
  fSubjects.FreeAll();
  fTeachers.FreeAll();
  fTimings.FreeAll();
  if (!fHours.Empty() || !fElements.Empty() || !fSpecials.Empty() || !fSections.Empty() || !fGradeSubjects.Empty())
    RaiseInternal("Programming error in TData2.Empty: a record is still there.");
  SchoolRec().Empty();
  resetVars();
}

void TDataManipulation::FreeGradeSubjectsWithoutPeriods() {
  // Walks from the last to the first, as every walk that frees records does.
  for (int i = fGradeSubjects.Count() - 1; i >= 0; --i) {
    if (i < fGradeSubjects.Count() && fGradeSubjects[i]->PeriodCount() == 0) delete fGradeSubjects[i];
  }
}

void TDataManipulation::Settle() {
  FreeGradeSubjectsWithoutPeriods();
  SortSections();
  SortSpecials();
  CleanBackups();
  AdjustTeacherSchedules();
  InitAllCounters();
  SortElements();
  SortSessionsInElements();
}

}  // namespace vantorel
