/*
 * Measures how much room a cell leaves for a session under the soft limits: per-day subject and
 * group shares, per-period subject maxima, rooms, and the teachers' day and period allowances.
 * Most results are a limit minus what the section's grid already holds, so 0 or less means the
 * limit is reached. The two Freeing functions add back what one placed session would give its
 * teachers if it were taken out.
 */
#include "engine/PlacementRules.h"

#include <algorithm>
#include <limits>

#include "base/Utils.h"
#include "engine/RoomCount.h"
#include "model/Element.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Periods of theDay whose booked session belongs to `element`.
int ElementPeriodsOnDay(const tSection& section, int theDay, const tElement& element) {
  int count = 0;
  const int dayLen = SchoolData().DayLen();
  for (int p = 1; p <= dayLen; ++p) {
    const tHour* held = section.GetSessionTbl(theDay, p);
    if (held != nullptr && held->Element() == &element) ++count;
  }
  return count;
}

}  // namespace

int SubjectDayOk(const tSection& section, int theDay, const tHour& theSession) {
  return SubjectDayOk(section, theDay, theSession, theSession.Element()->DynamicSubjectFreq());
}

int SubjectDayOk(const tSection& section, int theDay, const tHour& theSession, int dailyLimit) {
  const tElement& element = *theSession.Element();
  const int i = ElementPeriodsOnDay(section, theDay, element);
  // For example, a limit of 2 with one of the element's periods already on that day leaves 1.
  const int result = dailyLimit - i;
  // On the last day, when the element already has a period there and the section is closed at
  // period 5, the answer becomes -10 even though room is left.
  if (result > 0 && i > 0 && theDay == SchoolData().DayCount() &&
      section.GetState(theDay, 5) == tStateValue::SectionClosed) {
    return -10;
  }
  return result;
}

int wGroupFreq(const tSection& section, const tElement& element) {
  return wGroupFreq(section, element, element.DynamicSubjectFreq());
}

int wGroupFreq(const tSection& section, const tElement& element, int dailyLimit) {
  const tSubject* subject = element.subject();
  const int groupNo = subject != nullptr ? subject->GroupNo() : 0;
  // Ungrouped subjects, and groups of a single subject, get the daily limit. This test comes
  // before the negative one, so a negative group of one subject also gets the limit.
  if (groupNo == 0 || SchoolData().SubjectCountOfGroup(groupNo) == 1) return dailyLimit;
  if (groupNo < 0) return 0;
  int groupPeriods = 0;
  for (const tSubject* other : SchoolData().subjects()) {
    if (other->GroupNo() == groupNo) groupPeriods += SchoolData().GetPeriodCountOf(section.Grade(), other);
  }
  // Otherwise, the share is the grade's periods summed over all the group's subjects, divided over
  // the teachers' work days through CeilDiv.
  return CeilDiv(groupPeriods, element.TeacherWorkDayCount());
}

int wGroupDayOk(const tSection& section, int theDay, const tElement& element) {
  return wGroupDayOk(section, theDay, element, wGroupFreq(section, element));
}

int wGroupDayOk(const tSection& section, int theDay, const tElement& element, int groupShare) {
  const tSubject* subject = element.subject();
  int own = 0;
  int others = 0;
  const int dayLen = SchoolData().DayLen();
  for (int p = 1; p <= dayLen; ++p) {
    const tHour* held = section.GetSessionTbl(theDay, p);
    if (held == nullptr) continue;
    if (held->Element() == &element) {
      ++own;
    } else if (subject != nullptr && held->Subject() != nullptr && subject->HasSameGroupNo(*held->Subject())) {
      ++others;
    }
  }
  // A twin element gets nothing once any other subject of its group is held that day.
  if (element.Twin() && others > 0) return 0;
  // For example, a share of 3, one own period and one period of another group subject leave 1.
  return groupShare - own - others;
}

int LessonOk(const tSection& section, int theLesson, const tElement& element) {
  const tSubject* subject = element.subject();
  int days = 0;
  const int dayCount = SchoolData().DayCount();
  for (int d = 1; d <= dayCount; ++d) {
    const tHour* held = section.GetSessionTbl(d, theLesson);
    if (held != nullptr && held->Element() == &element) ++days;
  }
  return (subject != nullptr ? subject->MaxCounter(theLesson) : 0) - days;
}

int AvailableRoomCount(int theDay, int theLesson, const tElement& theElement) {
  const tSubject* subject = theElement.subject();
  // No subject, or no room limit, reports one free room, which is enough to pass a test for more
  // than zero.
  if (subject == nullptr || subject->MaxHalls() == 0) return 1;
  // Named rooms are asked themselves: shared with other subjects, unavailable at times.
  if (HasNamedRooms(*subject)) return NamedRoomsLeft(theDay, theLesson, theElement);
  int inUse = 0;
  for (const tSection* section : SchoolData().Sections()) {
    const tHour* held = section->GetSessionTbl(theDay, theLesson);
    // A lesson of several sections stands in each of their grids and takes one room: it is counted
    // in its first section's.
    if (held != nullptr && held->Subject() == subject &&
        (held->Section() == section || (held->Section() == nullptr && held->Element()->section() == section))) {
      ++inUse;
    }
  }
  // For example, 3 halls with 2 sections holding the subject at the cell leave 1.
  return subject->MaxHalls() - inUse;
}

int TeachersDayRoomFreeing(const tHour& hour, int theDay, const tHour& freed) {
  int smallest = std::numeric_limits<int>::max();
  if (hour.Element() == nullptr) return smallest;
  // The freed session gives back its length only to its own teachers, and only when it is placed
  // on theDay.
  const bool onDay = freed.done() && freed.Day() == theDay;
  for (const tSpecial* special : hour.Element()->UpSpecials()) {
    const tTeacher* teacher = special->Teacher();
    if (teacher == nullptr) continue;
    const int given = onDay && freed.IsTeacher(teacher) ? freed.SessionLen() : 0;
    smallest = std::min(smallest, teacher->DayOk(theDay) + given);
  }
  return smallest;
}

int TeachersPeriodRoomFreeing(const tHour& hour, int theLesson, const tHour& freed) {
  int smallest = std::numeric_limits<int>::max();
  if (hour.Element() == nullptr) return smallest;
  for (const tSpecial* special : hour.Element()->UpSpecials()) {
    const tTeacher* teacher = special->Teacher();
    if (teacher == nullptr) continue;
    // Unlike the day version, any placed freed session of the teacher gives back one, whatever its
    // period.
    const int given = freed.done() && freed.IsTeacher(teacher) ? 1 : 0;
    smallest = std::min(smallest, teacher->LessonOk(theLesson, hour.SessionLen()) + given);
  }
  return smallest;
}

}  // namespace vantorel
