// The element's teachers taken together, and the adaptive daily limit of its section.
#include <algorithm>
#include <limits>

#include "model/Element.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Sentinel for "no teacher seen yet". SmallestOverTeachers turns it into 0, so callers never
// receive it.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Calls visit(teacher) for each teacher of the element in the order of its links; stops when visit
// answers false. Answers whether every visit answered true.
template <class Visit>
bool AllTeachers(const std::vector<tSpecial*>& specials, Visit visit) {
  for (const tSpecial* special : specials) {
    const tTeacher* teacher = special->Teacher();
    if (teacher != nullptr && !visit(*teacher)) return false;
  }
  return true;
}

// Minimum of value(t) over the linked teachers; specials without a teacher are skipped. Example:
// values 3 and 5 give 3. An element with no linked teacher answers 0.
template <class Value>
int SmallestOverTeachers(const std::vector<tSpecial*>& specials, Value value) {
  int smallest = kNoLimit;
  AllTeachers(specials, [&](const tTeacher& t) {
    smallest = std::min(smallest, value(t));
    return true;
  });
  return smallest == kNoLimit ? 0 : smallest;
}

}  // namespace

TDaySet tElement::TeacherAvailDays() const {
  if (fUpSpecials.empty()) return 0;
  // Starts with every bit set so the AND keeps only the days all teachers share, e.g. 0b0111 &
  // 0b1101 = 0b0101. If every link lacks a teacher, all bits survive and the mask gives 0xFF.
  uint32_t days = ~0u;
  AllTeachers(fUpSpecials, [&](const tTeacher& t) {
    days &= t.GetAvailDays();
    return true;
  });
  return static_cast<TDaySet>(days & 0xFFu);
}

int tElement::TeacherMaxOnDay(int day) const {
  return SmallestOverTeachers(fUpSpecials, [day](const tTeacher& t) { return t.MaxOnDay(day); });
}

int tElement::TeacherNumOfWorkDaysAt(int period) const {
  return SmallestOverTeachers(fUpSpecials, [period](const tTeacher& t) { return t.NumOfWorkDaysAt(period); });
}

// Only a single-teacher element reports spaces. A several-teacher one, or one with no linked
// teacher, answers 0.
int tElement::TeacherSpaces() const {
  if (MultiTeachers() || fUpSpecials.empty() || fUpSpecials.front()->Teacher() == nullptr) return 0;
  return fUpSpecials.front()->Teacher()->SpaceCount();
}

// True only when every linked teacher is in state spc at the cell. An empty link list answers
// false; links that all lack a teacher answer true.
bool tElement::TeacherStateIsSpc(int day, int period) const {
  if (fUpSpecials.empty()) return false;
  return AllTeachers(fUpSpecials, [=](const tTeacher& t) { return t.GetState(day, period) == tStateValue::spc; });
}

// Answers a session only when every teacher holds one and they all hold the same one. An empty
// cell or two different sessions stop the walk and give null. With no teacher, shared stays null.
tHour* tElement::TeacherSessionTbl(int aDay, int aPeriod) const {
  tHour* shared = nullptr;
  const bool allHoldOne = AllTeachers(fUpSpecials, [&](const tTeacher& t) {
    tHour* held = t.GetSessionTbl(aDay, aPeriod);
    if (held == nullptr || (shared != nullptr && held != shared)) return false;
    shared = held;
    return true;
  });
  return allHoldOne ? shared : nullptr;
}

// Number of linked teachers whose state at the cell counts as booked; 0 for none.
int tElement::TeacherWorkState(int aDay, int aPeriod) const {
  int count = 0;
  AllTeachers(fUpSpecials, [&](const tTeacher& t) {
    if (IsBooked(t.GetState(aDay, aPeriod))) ++count;
    return true;
  });
  return count;
}

bool tElement::TeacherHasSpace(int day, int period) const { return TeacherStateIsSpc(day, period); }

int tElement::TeacherWorkDayCount() const {
  // A single teacher answers its own count. Several teachers count only the days on which each of
  // them has at least one period in AvailableStates.
  if (!MultiTeachers()) {
    const tTeacher* t = fUpSpecials.empty() ? nullptr : fUpSpecials.front()->Teacher();
    return t != nullptr ? t->WorkDayCount() : 0;
  }
  const int dayLen = SchoolData().DayLen();
  int count = 0;
  for (int d = 1; d <= SchoolData().DayCount(); ++d) {
    const bool everyoneWorks = AllTeachers(fUpSpecials, [&](const tTeacher& t) {
      for (int p = 1; p <= dayLen; ++p) {
        if (AvailableStates.Contains(t.GetState(d, p))) return true;
      }
      return false;
    });
    if (everyoneWorks) ++count;
  }
  return count;
}

// Merges the teachers' block states. Free teachers (spc) are skipped. Booked teachers must all
// meet the same session, otherwise TeacherBusy. svDifferentHours becomes TeacherBusy, and any
// other state is answered at once. At the end the shared session's own state is answered, or spc
// when nobody was booked.
tStateValue tElement::TeacherLongState(int aDay, int aPeriod, int aSessionLen, bool aNobreak, tHour*& hour) const {
  hour = nullptr;
  // Only a block that must not span a break reads the bell schedule.
  const TTiming* timing = aNobreak && aSessionLen > 1 ? GetTiming() : nullptr;
  for (const tSpecial* special : fUpSpecials) {
    const tTeacher* teacher = special->Teacher();
    if (teacher == nullptr) continue;
    tHour* met = nullptr;
    const tStateValue state = teacher->LongState(aDay, aPeriod, aSessionLen, aNobreak, timing, met);
    if (state == tStateValue::spc) continue;
    if (IsBooked(state)) {
      if (hour == nullptr) {
        hour = met;
      } else if (met != hour) {
        return tStateValue::TeacherBusy;
      }
      continue;
    }
    if (state == tStateValue::svDifferentHours) return tStateValue::TeacherBusy;
    return state;
  }
  return hour != nullptr ? hour->StateValue() : tStateValue::spc;
}

// Fewest periods this element holds on any usable day, with 100 as a start value that is turned
// back into 0. A day is usable when a teacher is free somewhere, the section has room, and k, the
// periods the first teacher already holds that day, is below TeacherMaxOnDay. Example: a maximum
// of 5 with 5 held periods skips the day. With no linked teacher the maximum is 0, so no day
// qualifies.
int tElement::TheLeastDay() const {
  const tSection* sec = section();
  if (sec == nullptr || fUpSpecials.empty()) return 0;
  const tTeacher* firstTeacher = fUpSpecials.front()->Teacher();
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  int least = 100;
  for (int d = 1; d <= dayCount; ++d) {
    // Only whether the teachers have a free period (l > 0) and whether the section has room, free or
    // taken by a movable single lesson (i > 0 or j > 0), counts: each test stops once it holds.
    int k = 0, own = 0;
    bool teachersFree = false;
    bool sectionRoom = false;
    for (int p = 1; p <= dayLen; ++p) {
      // k reads only the first link's teacher, even for several teachers.
      if (firstTeacher != nullptr && firstTeacher->GetSessionTbl(d, p) != nullptr) ++k;
      if (!teachersFree && TeacherStateIsSpc(d, p)) teachersFree = true;
      const tHour* held = sec->GetSessionTbl(d, p);
      if (held != nullptr && held->Element() == this) {
        // Cells already holding this element's own sessions add their lengths to own instead of
        // testing for room.
        own += held->SessionLen();
      } else if (!sectionRoom) {
        sectionRoom = held != nullptr ? held->SessionLen() < 2 && held->Element() != nullptr &&
                                            held->Element()->DoneHours() < dayCount
                                      : sec->GetState(d, p) == tStateValue::spc;
      }
    }
    const bool usable = teachersFree && sectionRoom && k < TeacherMaxOnDay(d);
    if (usable && own < least) least = own;
    if (least == 0) break;  // no day can hold less
  }
  return least == 100 ? 0 : least;
}

}  // namespace vantorel
