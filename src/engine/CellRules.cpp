#include "engine/CellRules.h"

#include "engine/PlacementRules.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {

TCellRefusal RefusalOfState(tStateValue state, bool section) {
  using enum tStateValue;
  if (IsBooked(state) || state == svDifferentHours || state == AllLocked) {
    return section ? TCellRefusal::SectionTaken : TCellRefusal::TeacherTaken;
  }
  switch (state) {
    case SectionClosed:
    case noSection:
      return TCellRefusal::SectionClosed;
    case noTeacherOnDay:
      return TCellRefusal::TeacherDayLimit;
    case noTeacherAtPeriod:
      return TCellRefusal::TeacherPeriodLimit;
    case noSubjectAtPeriod:
      return TCellRefusal::SubjectPeriod;
    case svSessionBroken:
      return TCellRefusal::NoBreak;
    default:  // busy marks, meetings, cells no teacher of the section is free at
      return TCellRefusal::TeacherBusy;
  }
}

TCellRefusal SearchRefusal(const tHour& hour, int day, int lesson, int shareAllowance) {
  const tSection* section = hour.Section();
  const tElement* element = hour.Element();
  const tSubject* subject = hour.Subject();
  if (hour.done() || section == nullptr || element == nullptr || subject == nullptr) return TCellRefusal::OutsideWeek;
  if (day < 1 || day > SchoolData().DayCount() || lesson < 1 || lesson > SchoolData().DayLen()) {
    return TCellRefusal::OutsideWeek;
  }
  // The cheap cell tests first; the order does not change whether the cell is refused.
  tHour* met = nullptr;
  if (const tStateValue s = hour.SectionLongState(day, lesson, met); s != tStateValue::spc) {
    return RefusalOfState(s, true);
  }
  if (const tStateValue s = element->TeacherLongState(day, lesson, hour.SessionLen(), subject->NoBreak(), met);
      s != tStateValue::spc) {
    return RefusalOfState(s, false);
  }
  if (subject->MaxCounter(lesson) <= 0 || LessonOk(*section, lesson, *element) <= 0) return TCellRefusal::SubjectPeriod;
  if (AvailableRoomCount(day, lesson, *element) <= 0) return TCellRefusal::Rooms;
  if (hour.teacherDayOk(day) <= 0) return TCellRefusal::TeacherDayLimit;
  if (hour.teacherLessonOk(lesson) <= 0) return TCellRefusal::TeacherPeriodLimit;
  const TDaySet days = hour.SpecifiedDay() != 0 ? hour.SpecifiedDay() : element->TeacherAvailDays();
  if ((days & (1u << day)) == 0) return TCellRefusal::TeacherDayLimit;
  const int dailyLimit = element->DynamicSubjectFreq() + shareAllowance;
  if (SubjectDayOk(*section, day, hour, dailyLimit) <= 0) return TCellRefusal::DailyShare;
  if (wGroupDayOk(*section, day, *element, wGroupFreq(*section, *element, dailyLimit)) <= 0) {
    return TCellRefusal::GroupShare;
  }
  return TCellRefusal::None;
}

}  // namespace vantorel
