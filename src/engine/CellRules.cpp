#include "engine/CellRules.h"

#include "engine/LessonSections.h"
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
  const tElement* element = hour.Element();
  const tSubject* subject = hour.Subject();
  if (hour.done() || !HasLessonSections(hour) || element == nullptr || subject == nullptr) {
    return TCellRefusal::OutsideWeek;
  }
  if (day < 1 || day > SchoolData().DayCount() || lesson < 1 || lesson > SchoolData().DayLen()) {
    return TCellRefusal::OutsideWeek;
  }
  // The cheap cell tests first; the order does not change whether the cell is refused.
  if (const TSectionState s = LessonSectionsState(hour, day, lesson); s.section != nullptr) {
    return RefusalOfState(s.state, true);
  }
  tHour* met = nullptr;
  if (const tStateValue s = element->TeacherLongState(day, lesson, hour.SessionLen(), subject->NoBreak(), met);
      s != tStateValue::spc) {
    return RefusalOfState(s, false);
  }
  // The element stands at the same cells in each of its sections: one counts its days at a period.
  const tSection& counted = hour.Section() != nullptr ? *hour.Section() : *element->section();
  if (subject->MaxCounter(lesson) <= 0 || LessonOk(counted, lesson, *element) <= 0) {
    return TCellRefusal::SubjectPeriod;
  }
  if (AvailableRoomCount(day, lesson, *element) <= 0) return TCellRefusal::Rooms;
  if (hour.teacherDayOk(day) <= 0) return TCellRefusal::TeacherDayLimit;
  if (hour.teacherLessonOk(lesson) <= 0) return TCellRefusal::TeacherPeriodLimit;
  const TDaySet days = hour.SpecifiedDay() != 0 ? hour.SpecifiedDay() : element->TeacherAvailDays();
  if ((days & (1u << day)) == 0) return TCellRefusal::TeacherDayLimit;
  const int dailyLimit = element->DynamicSubjectFreq() + shareAllowance;
  // The shares are each section's: a shortened last day, and the group's other subjects there.
  TCellRefusal share = TCellRefusal::None;
  EveryLessonSection(hour, [&](const tSection& section) {
    if (SubjectDayOk(section, day, hour, dailyLimit) <= 0) {
      share = TCellRefusal::DailyShare;
    } else if (wGroupDayOk(section, day, *element, wGroupFreq(section, *element, dailyLimit)) <= 0) {
      share = TCellRefusal::GroupShare;
    }
    return share == TCellRefusal::None;
  });
  return share;
}

}  // namespace vantorel
