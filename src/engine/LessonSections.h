#pragma once
// The section grids a session takes: its own section's, or, for a lesson of several sections taught
// together (one session booked in every section of its element), each of theirs. The cell rules,
// hand placement and the report of why lessons remain test a cell in every one of them.
#include "model/Element.h"
#include "model/Hour.h"
#include "model/StateValue.h"

namespace vantorel {

class tSection;

// Calls `visit(const tSection&)` for each section of the session until it answers false; answers
// whether none did.
template <class Visit>
bool EveryLessonSection(const tHour& hour, Visit visit) {
  if (const tSection* own = hour.Section()) return visit(*own);
  if (hour.Element() == nullptr) return true;
  for (const tSection* section : hour.Element()->UpSections()) {
    if (!visit(*section)) return false;
  }
  return true;
}

// Whether the session has section grids to be placed in: one section, or several.
bool HasLessonSections(const tHour& hour);

// A section's combined state over the session's block at (day, lesson): each section reads its own
// grade's bell schedule for the no-break rule. For a session of one section it is
// tHour::SectionLongState.
tStateValue LessonSectionState(const tHour& hour, const tSection& section, int day, int lesson, tHour*& met);

// The first section (in the element's order) whose grid is not free for the block, with its state;
// section null and state spc when every one is free.
struct TSectionState {
  const tSection* section = nullptr;
  tStateValue state = tStateValue::spc;
};
TSectionState LessonSectionsState(const tHour& hour, int day, int lesson);

}  // namespace vantorel
