/*
 * Tells whether a session has section grids and how free a block is in each of them. The session's
 * own section is asked through the session; any other section is asked directly, with the
 * session's length and its subject's no-break rule.
 */
#include "engine/LessonSections.h"

#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {

bool HasLessonSections(const tHour& hour) {
  return hour.Section() != nullptr || (hour.Element() != nullptr && hour.Element()->MultiSections());
}

tStateValue LessonSectionState(const tHour& hour, const tSection& section, int day, int lesson, tHour*& met) {
  if (hour.Section() != nullptr) return hour.SectionLongState(day, lesson, met);
  const bool noBreak = hour.Subject() != nullptr && hour.Subject()->NoBreak();
  return section.LongState(day, lesson, hour.SessionLen(), noBreak, section.Timing(), met);
}

TSectionState LessonSectionsState(const tHour& hour, int day, int lesson) {
  TSectionState found;
  EveryLessonSection(hour, [&](const tSection& section) {
    tHour* met = nullptr;
    const tStateValue state = LessonSectionState(hour, section, day, lesson, met);
    // A free section lets the walk go on; the first section that is not free is kept and stops the
    // walk.
    if (state == tStateValue::spc) return true;
    found = {&section, state};
    return false;
  });
  return found;
}

}  // namespace vantorel
