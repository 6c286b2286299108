#include "engine/AutoLimits.h"

#include <algorithm>
#include <array>

#include "engine/DataValidation.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/SessionReplacer.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {

namespace {

// How many periods the teachers of one load class can take on a shortened last day.
int LastDayShare(int load, const TLastDayLimits& limits) {
  if (load <= limits.Limit1) return 1;
  if (load <= limits.limit2) return 2;
  return 3;
}

int SubjectCapacity(const tElement& element, const tSubject& subject, int dayLen) {
  int capacity = 0;
  for (int period = 1; period <= dayLen; ++period)
    capacity += std::min(subject.MaxCounter(period), element.TeacherNumOfWorkDaysAt(period));
  return capacity;
}

}  // namespace

void TDataValidation::DoTeachersCalculation() {
  const TReplacementPaused paused;
  CalculateLimitsOnLastDay();
  // One day index for all teachers, so that the days receiving a teacher's extra periods rotate.
  int globalNdx = 1;
  for (tTeacher* teacher : fTeachers) teacher->DoCalculation(globalNdx, fLastDay);
}

void TDataValidation::CalculateLimitsOnLastDay() {
  const TGrade* firstGrade = GradeCount() > 0 ? fGrades.First() : nullptr;
  fLastDay.ExtraPeriodsExist =
      firstGrade != nullptr && DayCount() * firstGrade->GradeDayLen() > firstGrade->TotalHours();
  if (SchoolRec().CloseExtraPeriods() != 0 || !fLastDay.ExtraPeriodsExist) return;

  std::array<int, kLoadTableTop + 1> teachersWithLoad{};
  int lightest = 100;
  int heaviest = 0;
  for (const tTeacher* teacher : fTeachers) {
    const int load = std::clamp(teacher->TotalHours(), 0, kLoadTableTop);
    ++teachersWithLoad[static_cast<size_t>(load)];
    lightest = std::min(lightest, load);
    heaviest = std::max(heaviest, load);
  }
  // Every section keeps periods 1 to 4 open on the last day.
  const int lastDayPeriods = 4 * SectionCount();

  fLastDay.Limit1 = 15;
  fLastDay.limit2 = 21;
  fLastDay.limit3 = 28;
  int capacity = 0;
  do {
    --fLastDay.limit2;
    capacity = 0;
    for (int load = lightest; load <= heaviest; ++load)
      capacity += teachersWithLoad[static_cast<size_t>(load)] * LastDayShare(load, fLastDay);
  } while (capacity < lastDayPeriods && fLastDay.limit2 > fLastDay.Limit1);
}

void TDataValidation::DoSubjectsCalculation() {
  // The subject refuses a maximum above the number of days and then keeps its old one.
  for (tSubject* subject : fSubjects)
    for (int period = 1; period <= DayLen(); ++period) subject->setMaxCounter(period, kSubjectStartFrequency);
  CalcMinSubjectMaxCounter();
}

void TDataValidation::CalcMinSubjectMaxCounter() {
  CalcTeacherDays();
  // A subject taught by several elements is raised by each of them in turn.
  for (const tElement* element : fElements) AdjustSubjectMaxCounter(*element, DayLen());
}

void TDataValidation::CalcTeacherDays() {
  for (tTeacher* teacher : fTeachers) teacher->CountNumOfWorkDaysAt();
}

void AdjustSubjectMaxCounter(const tElement& element, int dayLen) {
  tSubject* subject = element.subject();
  if (subject == nullptr) return;
  int capacity = SubjectCapacity(element, *subject, dayLen);
  while (capacity < element.PeriodCount()) {
    for (int period = 1; period <= dayLen; ++period)
      if (element.TeacherNumOfWorkDaysAt(period) > subject->MaxCounter(period))
        subject->setMaxCounter(period, subject->MaxCounter(period) + 1);
    const int raised = SubjectCapacity(element, *subject, dayLen);
    if (raised <= capacity) break;
    capacity = raised;
  }
}

}  // namespace vantorel
