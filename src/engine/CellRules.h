#pragma once
// Whether the search would put an unplaced session into a free cell: every test the search makes
// before it places a session without moving another (the teachers' usable days, the element's and
// its group's daily share, the subject's per-period limits, rooms, the section's and teachers'
// cells over the whole block with the no-break rule, and the teachers' daily and per-period limits).
// A lesson of several sections is tested in every one of its sections.
// Passes that move placed lessons ask it so that they keep every rule the search keeps; the report
// of why lessons remain asks which rule refuses.
#include "model/StateValue.h"

namespace vantorel {

class tHour;

// The first rule that refuses the cell, in the order the tests are made.
enum class TCellRefusal {
  None,
  OutsideWeek,      // the cell or the block's end lies outside the week, or the session cannot be placed
  SectionClosed,    // a closed period of the section (or of every section of the teacher)
  SectionTaken,     // the section has a lesson there
  TeacherBusy,      // a teacher's busy mark, or no teacher of the section is free there
  TeacherTaken,     // a teacher has a lesson there
  NoBreak,          // the block would span a break it may not
  SubjectPeriod,    // the subject's maximum at the period
  Rooms,            // every room of the subject is taken
  TeacherDayLimit,  // a teacher's maximum for the day, or a day he does not work
  TeacherPeriodLimit,  // a teacher's maximum at the period
  DailyShare,       // the element's adaptive daily share
  GroupShare,       // the daily share of the subject's group
};

// What a refusing state of the section's or a teacher's cell (its LongState) means.
TCellRefusal RefusalOfState(tStateValue state, bool section);

// `hour` must be unplaced; nothing is changed. `shareAllowance` raises the element's adaptive daily
// share by as many periods: the share is the engine's own spreading preference, which the completion
// pass may pass for what it cannot place otherwise. Every other rule is kept as it is.
TCellRefusal SearchRefusal(const tHour& hour, int day, int lesson, int shareAllowance = 0);
inline bool SearchWouldPlace(const tHour& hour, int day, int lesson, int shareAllowance = 0) {
  return SearchRefusal(hour, day, lesson, shareAllowance) == TCellRefusal::None;
}

}  // namespace vantorel
