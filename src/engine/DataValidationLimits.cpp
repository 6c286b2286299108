// The checks that the limits and busy marks leave enough room: teachers per period, subject and
// teacher maxima, rooms, the school's period capacity and the common free blocks of joint teachers.
#include <algorithm>
#include <set>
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

// Format arguments, in order: weekday name, period, the school's whole teacher count, and the
// number of sections open in that slot.
constexpr const char* kTooFewTeachers =
    "لا يوجد عدد كافٍ من المعلمين يوم %s في الحصة %d\r\nعدد المعلمين: %d\r\nعدد الشُعب: %d\r\n";
// Same arguments as above, except the count is the number of distinct teachers found free for the
// slot among the open sections' elements.
constexpr const char* kTooFewFreeTeachers =
    "لا يوجد عدد كافٍ من المعلمين يوم %s في الحصة %d\r\nعدد المعلمين: %d\r\nعدد الشُعب: %d\r\nيجب مسح بعض "
    "المشغول في هذا الوقت.\r\n";
// Format arguments: subject name, the sum of the subject's per-period maxima, one grade's periods
// of that subject, and the grade's name.
constexpr const char* kSubjectFrequencyTooLow =
    "يجب زيادة التكرار لمادة %s في نافذة الشروط\r\nمجموع التكرار %d أقل من عدد الحصص %d في الصف %s.\r\n";
// Format arguments: teacher name, the limit sum that fell short (per-period or per-day, whichever
// failed), and the teacher's load.
constexpr const char* kTeacherLimitsTooLow =
    "المعلم %s \r\nمجموع عدد الحصص المسموح في شروط المعلم %d \r\n يجب أن يكون أكبر من نِصاب المعلم %d "
    "\r\nيجب زيادة عدد الحصص المسموح في شروط هذا المعلم \r\nأو اضغط الزر \"احسب القيم المناسبة\" في صفحة "
    "\"شروط المعلمين\" في نافذة \"الشروط\".";
constexpr const char* kTeachersDayTooShort =
    "يجب زيادة عدد حصص المعلمين يوم %s في نافذة الشروط، أو الضغط على الزر \"احسب القيم المناسبة\" في نافذة "
    "الشروط.";
// Format arguments: subject name, its room count, rooms times the largest section total, and the
// subject's periods summed over its elements.
constexpr const char* kTooFewHalls =
    "المادة %s\r\nعدد القاعات= %d \r\nعدد الحصص المتاحة = %d \r\nأقل من مجموع حصص المادة في الأسبوع %d "
    "\r\n(يجب زيادة عدد القاعات لهذه المادة في نافذة بيانات المواد، أو جعل عدد القاعات صفراً ليتجاهل "
    "البرنامج عدد القاعات)";
// The period number comes last, after capacity and need.
constexpr const char* kPeriodCapacityTooLow =
    "مجموع حصص المعلمين %d \r\nاقل من مجموع حصص الشعب %d \r\nفي الحصة %d\r\n(راجع شروط المعلمين لزيادة "
    "التكرار في هذه الحصة, او قم بإزالة علامة مشغول من جداول بعض المعلمين في هذه الحصة)";
// Format arguments: subject name, the section code (empty when the element has no section), the
// element's periods, and the usable blocks times the block length.
constexpr const char* kTooFewSharedBlocks =
    "لا يوجد عددٌ كافٍ من الحصص المشتركة\r\nللمادة %s\r\nعند معلمي الشعبة %s\r\nعدد حصص المادة "
    "%d\r\nعدد الحصص المشتركة المتاحة %d\r\nيجب تغيير مواضع المشغول لأحد المعلمين";

// Every caller returns this value, so choosing next lets the check pass despite the problem, and
// choosing stop makes it fail.
bool GoOn(const std::string& text) { return AskNextOrStop(text) == kNext; }

// The set drops duplicates, so a teacher who appears on several elements counts once.
void AddTeachers(const tElement& element, std::set<const tTeacher*>& teachers) {
  for (int i = 0; i < element.UpTeacherCount(); ++i) teachers.insert(element.GetUpTeacher(i));
}

}  // namespace

// Stops at the first slot that falls short. A slot fails either because the whole school has fewer
// teachers than open sections, or because too few distinct teachers are free there. For example,
// with 5 sections in state spc at day 2 period 3 and only 4 teachers in the school, the first
// message is shown.
bool TDataValidation::CheckTeachersPerSlot() {
  const int teacherCount = TeacherCount();
  for (int day = 1; day <= DayCount(); ++day) {
    for (int period = 1; period <= DayLen(); ++period) {
      std::set<const tSection*> open;
      for (const tSection* section : fSections)
        if (section->GetStateTbl(day, period) == tStateValue::spc) open.insert(section);
      // A slot that no section is open in needs no teacher.
      if (open.empty()) continue;
      const int needed = static_cast<int>(open.size());
      const std::string dayName = WeekdayName(day, FirstDay());
      if (teacherCount < needed) return GoOn(Format(kTooFewTeachers, dayName, period, teacherCount, needed));

      std::set<const tTeacher*> free;
      for (const tElement* element : fElements) {
        // The set only grows, so once it reaches `needed`, scanning further cannot change the
        // outcome.
        if (static_cast<int>(free.size()) >= needed) break;
        // Only elements of sections open in this very slot contribute teachers.
        if (!open.contains(element->section())) continue;
        tHour* met = nullptr;
        const tStateValue state = element->TeacherLongState(day, period, 1, false, met);
        // A teacher is counted when the element's teacher state here is spc or a booked state;
        // `met` is only an out value and is not read.
        if (state == tStateValue::spc || IsBooked(state)) AddTeachers(*element, free);
      }
      const int found = static_cast<int>(free.size());
      if (found < needed) return GoOn(Format(kTooFewFreeTeachers, dayName, period, found, needed));
    }
  }
  return true;
}

// The subject's MaxCounter values are summed over the day's periods and compared with each grade's
// periods of it. For example, maxima 1,1,0,0,1,1 sum to 4, which fails against a grade needing 5.
// Continuing returns true at once, without looking at later subjects; stopping opens the
// conditions window at the subject.
bool TDataValidation::CheckSubjectFrequencies() {
  for (const tSubject* subject : fSubjects) {
    int frequencySum = 0;
    for (int period = 1; period <= DayLen(); ++period) frequencySum += subject->MaxCounter(period);
    for (const tGradeSubject* gradeSubject : fGradeSubjects) {
      if (gradeSubject->subject() != subject || frequencySum >= gradeSubject->PeriodCount()) continue;
      if (GoOn(Format(kSubjectFrequencyTooLow, subject->name(), frequencySum, gradeSubject->PeriodCount(),
                      gradeSubject->grade()->name())))
        return true;
      // The port makes a record current only together with its window.
      OpenWindow(DataWindow::Conditions, kConditionsSubjectsPage, subject->ndx());
      return false;
    }
  }
  return true;
}

bool TDataValidation::CheckTeacherLimits() {
  const TElementsIndex elements(fElements);
  for (const tTeacher* teacher : fTeachers) {
    const int load = teacher->TotalHours();
    // A teacher whose locked periods equal the whole load is skipped.
    if (teacher->LockedPeriodCount(&elements) == load) continue;
    const int available = teacher->NumOf(AvailableStates);
    // Limits that only just hold the load are enough when the grid offers exactly the load.
    const auto tooTight = [load, available](int sum) { return sum <= load && !(sum == load && sum == available); };
    // The per-period sum is tested first, and the per-day sum only if that passes. Whichever fails
    // is the sum put in the message.
    int sum = teacher->TotalMaxAtPeriod();
    if (!tooTight(sum)) {
      sum = teacher->TotalMaxOnDay();
      if (!tooTight(sum)) continue;
    }
    if (GoOn(Format(kTeacherLimitsTooLow, teacher->name(), sum, load))) return true;
    OpenWindow(DataWindow::Conditions, kConditionsTeachersPage, teacher->ndx());
    return false;
  }
  return true;
}

// For each day, the sum of the teachers' MaxOnDay must cover the sum of the sections' available
// periods that day. For example, teachers allowing 28 against sections needing 30 on day 3 fails.
// The check is skipped entirely when there are fewer teachers than sections.
bool TDataValidation::CheckTeachersDailyFreq() {
  if (TeacherCount() < SectionCount()) return true;
  for (int day = 1; day <= DayCount(); ++day) {
    int teachersMax = 0;
    for (const tTeacher* teacher : fTeachers) teachersMax += teacher->MaxOnDay(day);
    int sectionsNeed = 0;
    for (const tSection* section : fSections) sectionsNeed += section->availPeriodsOnDay(day);
    if (teachersMax >= sectionsNeed) continue;
    if (GoOn(Format(kTeachersDayTooShort, WeekdayName(day, FirstDay())))) return true;
    OpenWindow(DataWindow::Conditions);
    return false;
  }
  return true;
}

// Room capacity is estimated as the room count times the largest TotalHours among sections holding
// an element of the subject. For example, 2 rooms and a largest section total of 30 give 60, which
// fails against 64 periods of the subject. A failure gives no option to continue.
bool TDataValidation::CheckHalls() {
  for (const tSubject* subject : fSubjects) {
    const int rooms = subject->MaxHalls();
    // A room count of zero or less skips the subject.
    if (rooms <= 0) continue;
    int largestSectionTotal = 0;
    int subjectPeriods = 0;
    for (const tElement* element : fElements) {
      if (element->subject() != subject) continue;
      subjectPeriods += element->PeriodCount();
      // An element without a section still adds its periods, but no section total.
      if (element->section() != nullptr)
        largestSectionTotal = std::max(largestSectionTotal, element->section()->TotalHours());
    }
    const int roomPeriods = rooms * largestSectionTotal;
    if (roomPeriods < subjectPeriods) {
      ShowInfo(Format(kTooFewHalls, subject->name(), rooms, roomPeriods, subjectPeriods), kErrorCaption);
      return false;
    }
  }
  return true;
}

// For each period, each teacher contributes the smaller of MaxDaysOnLesson and MaxAtPeriod. For
// example, min(5,3) plus min(4,5) gives 7, which falls short of sections needing 8. Only the first
// short period is reported, and the check returns true either way.
bool TDataValidation::CheckPeriodCapacity() {
  if (TeacherCount() < SectionCount()) return true;
  for (int period = 1; period <= DayLen(); ++period) {
    int capacity = 0;
    for (const tTeacher* teacher : fTeachers)
      capacity += std::min(teacher->MaxDaysOnLesson(period), teacher->MaxAtPeriod(period));
    int need = 0;
    for (const tSection* section : fSections) need += section->MaxDaysOnLesson(period);
    if (need > capacity) {
      ShowInfo(Format(kPeriodCapacityTooLow, capacity, need, period), kErrorCaption);
      break;
    }
  }
  return true;
}

// For each element of a shared subject, the periods where a block of `sessionLen` can start
// without a blocking teacher state are counted per day. That count is divided by the block length,
// rounding up; for example, 3 starts with length 2 give 2 blocks. The daily results are summed and
// compared with the element's SessionCount.
bool TDataValidation::CheckSharedSessions() {
  for (const tElement* element : fElements) {
    const tSubject* subject = element->subject();
    if (subject == nullptr || !subject->shared()) continue;
    // A floor of 1 keeps the later division defined when the element reports a length of 0.
    const int sessionLen = std::max(1, element->SessionLen());
    int blocks = 0;
    for (int day = 1; day <= DayCount(); ++day) {
      int usableStarts = 0;
      for (int period = 1; period <= DayLen(); ++period) {
        tHour* met = nullptr;
        if (!BlockingStates.Contains(element->TeacherLongState(day, period, sessionLen, subject->NoBreak(), met)))
          ++usableStarts;
      }
      blocks += CeilDiv(usableStarts, sessionLen);
    }
    if (blocks < element->SessionCount()) {
      const tSection* section = element->section();
      ShowInfo(Format(kTooFewSharedBlocks, subject->name(), section != nullptr ? section->code() : std::string(),
                      element->PeriodCount(), blocks * sessionLen),
               kErrorCaption);
      return false;
    }
  }
  return true;
}

}  // namespace vantorel
