#include "engine/CellRules.h"

#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"

#include "engine/PlacementRules.h"

namespace vantorel {

bool SearchWouldPlace(const tHour& hour, int day, int lesson) {
  const tSection* section = hour.Section();
  const tElement* element = hour.Element();
  const tSubject* subject = hour.Subject();
  if (hour.done() || section == nullptr || element == nullptr || subject == nullptr) return false;
  if (day < 1 || day > SchoolData().DayCount() || lesson < 1 || lesson > SchoolData().DayLen()) return false;
  // The cheap cell tests first; the order does not change the answer.
  tHour* met = nullptr;
  if (hour.SectionLongState(day, lesson, met) != tStateValue::spc) return false;
  if (element->TeacherLongState(day, lesson, hour.SessionLen(), subject->NoBreak(), met) != tStateValue::spc) {
    return false;
  }
  if (subject->MaxCounter(lesson) <= 0 || LessonOk(*section, lesson, *element) <= 0) return false;
  if (AvailableRoomCount(day, lesson, *element) <= 0) return false;
  if (hour.teacherDayOk(day) <= 0 || hour.teacherLessonOk(lesson) <= 0) return false;
  const TDaySet days = hour.SpecifiedDay() != 0 ? hour.SpecifiedDay() : element->TeacherAvailDays();
  if ((days & (1u << day)) == 0) return false;
  const int dailyLimit = element->DynamicSubjectFreq();
  if (SubjectDayOk(*section, day, hour, dailyLimit) <= 0) return false;
  return wGroupDayOk(*section, day, *element, wGroupFreq(*section, *element, dailyLimit)) > 0;
}

}  // namespace vantorel
