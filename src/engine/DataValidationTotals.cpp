// The checks that the records agree with each other: every teacher has a subject, nothing is
// missing, the periods add up per grade, section and teacher, and the grids leave room for them.
#include <string>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "engine/DataValidation.h"
#include "model/Element.h"
#include "model/ElementsIndex.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {

namespace {

// The argument is the teacher's index plus one.
constexpr const char* kTeacherWithoutSubject = "يجب تحديد اختصاص المعلم رقم %d في نافذة بيانات المعلمين";
constexpr const char* kNoSubjects = "لايوجد مواد";
constexpr const char* kNoGrades = "لايوجد صفوف";
constexpr const char* kNoSections = "لا توجد شعب";
constexpr const char* kNoTeachers = "لايوجد معلمون";
constexpr const char* kNoElements = "لم توزع المعلمين على الشعب";
constexpr const char* kGradeTotalDiffers =
    "الصف %s في نافذة بيانات الصفوف \r\nالحصص المطلوبة %d \r\nلا يساوي مجموع حصص المواد %d في نافذة عدد "
    "حصص المواد\r\nيجب تعديل البيانات في إحدى النافذتين المذكورتين أعلاه.\r\n";
constexpr const char* kWeekTooShort =
    "يجب زيادة عدد حصص أطول يوم في نافذة بيانات المدرسة، لأن \r\nالصف %s \r\nلديه %d حصة أسبوعياً.";
constexpr const char* kAddSubjectToSection = "يجب إضافة المادة \"%s\" إلى الشُعبة %s\r\n";
constexpr const char* kRemoveSubjectFromSection = "يجب حذف المادة \"%s\" من الشُعبة %s\r\n";
constexpr const char* kTeacherTotalDiffers = "المعلم %s \r\nالحصص المطلوبة %d \r\nمجموع حصص المعلم %d ";
constexpr const char* kSectionLacksPeriods =
    "الشعبة %s\r\nتحتاج %s\r\nالحصص المتاحة %s\r\nيجب زيادة عدد الحصص المتاحة بإزالة بعض النجوم من جدول "
    "الشعبة %s في نافذة جداول الحصص.\r\n";
// Format arguments: teacher name, the load as text, and the weekly hours as text.
constexpr const char* kTeacherLoadAboveWeek = "يجب تخفيض نصاب المعلم %s %s\r\nلأنه أكبر من دوام المدرسة %s في الأسبوع.";
constexpr const char* kTeacherLacksPeriods =
    "المعلم %s\r\nالنصاب %s\r\nعدد الحصص المتاحة %s \r\nيجب زيادة عدد الحصص المتاحة لهذا المعلم في نافذة "
    "جداول الحصص.\r\n";

// Shows the text under the error caption and returns false, so a check can report and fail in a
// single return.
bool Fail(const std::string& text) {
  ShowInfo(text, kErrorCaption);
  return false;
}

}  // namespace

// Fails at the first teacher for whom SpecialCountOf is zero.
bool TDataValidation::CheckTeacherSubjects() {
  for (const tTeacher* teacher : fTeachers)
    if (SpecialCountOf(teacher) == 0) return Fail(Format(kTeacherWithoutSubject, teacher->ndx() + 1));
  return true;
}

// Tests run in the order subjects, grades, sections, teachers, elements, and the first empty list
// fails. Only the teachers case also opens a window.
bool TDataValidation::CheckListsNotEmpty() {
  if (SubjectCount() == 0) return Fail(kNoSubjects);
  if (GradeCount() == 0) return Fail(kNoGrades);
  if (SectionCount() == 0) return Fail(kNoSections);
  if (TeacherCount() == 0) {
    Fail(kNoTeachers);
    OpenWindow(DataWindow::Teachers);
    return false;
  }
  if (ElementCount() == 0) return Fail(kNoElements);
  return true;
}

// Grades without sections are skipped. Each other grade's subject total must equal its TotalHours,
// and TotalHours must fit in WeeklyHours. For example, a grade set to 30 whose subjects sum to 28
// fails with 30 and 28.
bool TDataValidation::CheckGradeTotals() {
  for (const TGrade* grade : fGrades) {
    if (NumOfSections(grade) == 0) continue;
    const int subjectsSum = TotalPeriodsOf(grade);
    if (subjectsSum != grade->TotalHours())
      return Fail(Format(kGradeTotalDiffers, grade->name(), grade->TotalHours(), subjectsSum));
    if (WeeklyHours() < grade->TotalHours()) return Fail(Format(kWeekTooShort, grade->name(), grade->TotalHours()));
  }
  return true;
}

// For each grade-subject of the section's grade, the periods of the section's elements with that
// subject are compared with the required count. For example, 3 against 4 asks to add the subject,
// while 5 against 4 asks to remove it. All mismatches of one section go into a single message, and
// the check fails at the first section that has any.
bool TDataValidation::CheckSectionSubjects() {
  const TElementsIndex elements(fElements);
  for (const tSection* section : fSections) {
    std::string text;
    for (const tGradeSubject* gradeSubject : fGradeSubjects) {
      if (gradeSubject->grade() != section->Grade()) continue;
      int assigned = 0;
      for (const tElement* element : elements.Of(section))
        if (element->subject() == gradeSubject->subject()) assigned += element->PeriodCount();
      if (assigned < gradeSubject->PeriodCount())
        text += Format(kAddSubjectToSection, gradeSubject->subject()->name(), section->code());
      else if (assigned > gradeSubject->PeriodCount())
        text += Format(kRemoveSubjectFromSection, gradeSubject->subject()->name(), section->code());
    }
    if (!text.empty()) return Fail(text);
  }
  return true;
}

// The teacher's periods across elements must equal TotalHours exactly; an excess fails just like a
// shortfall.
bool TDataValidation::CheckTeacherTotals() {
  const TElementsIndex elements(fElements);
  for (const tTeacher* teacher : fTeachers) {
    const int assigned = elements.PeriodsOf(teacher);
    if (assigned != teacher->TotalHours())
      return Fail(Format(kTeacherTotalDiffers, teacher->name(), teacher->TotalHours(), assigned));
  }
  return true;
}

bool TDataValidation::CheckSectionAvailability() {
  for (const tSection* section : fSections) {
    // A cell no teacher is free for still belongs to the section; the message counts only the
    // cells it can use as they stand.
    if (section->NumOf(AvailableStates + tStateValue::svAllBusy) >= section->TotalHours()) continue;
    // For example, a total of 30 with 27 available cells and 4 all-busy cells gives 31 and passes;
    // had it failed, the message would show 27.
    Fail(Format(kSectionLacksPeriods, section->code(), PeriodCountText(section->TotalHours()),
                PeriodCountText(section->NumOf(AvailableStates)), section->code()));
    OpenWindow(DataWindow::Schedules, kSchedulesSectionsPage, section->ndx());
    return false;
  }
  return true;
}

// The load is first checked against the school week, which opens the teachers window, and only
// then against the teacher's available cells, which opens the teacher's schedule. For example,
// load 24 with a week of 30 and 20 available cells fails the second test.
bool TDataValidation::CheckTeacherAvailability() {
  for (const tTeacher* teacher : fTeachers) {
    const int load = teacher->TotalHours();
    if (load > WeeklyHours()) {
      Fail(Format(kTeacherLoadAboveWeek, teacher->name(), PeriodCountText(load), PeriodCountText(WeeklyHours())));
      OpenWindow(DataWindow::Teachers, kKeepPage, teacher->ndx());
      return false;
    }
    const int cells = teacher->NumOf(AvailableStates);
    if (cells < load) {
      Fail(Format(kTeacherLacksPeriods, teacher->name(), PeriodCountText(load), PeriodCountText(cells)));
      OpenWindow(DataWindow::Schedules, kSchedulesTeachersPage, teacher->ndx());
      return false;
    }
  }
  return true;
}

}  // namespace vantorel
