#pragma once
// An independent check of a finished timetable, recomputed from the session list and the stored
// marks alone, without the engine's or the grid's own tests. Reports every broken rule as a test
// failure.
#include <map>
#include <string>
#include <utility>

namespace vantorel {

// Locked sessions by list index, with the (day, first period) they must still have.
using TLockedPlaces = std::map<int, std::pair<int, int>>;

TLockedPlaces LockedPlaces();
// No section or teacher holds two lessons at once; every lesson lies in the week, in cells that
// store no closing, busy or other blocking mark; the locked sessions have not moved.
void ExpectTimetableSound(const TLockedPlaces& lockedBefore);

// The limits a timetable passes, each named, with by how much: the teachers' daily and per-period
// maxima, the subjects' per-period maxima in a section, the rooms. The run itself may pass a
// teacher's daily maximum where the search moves a one-period lesson for a block. The subject's
// maximum and the rooms are the engine's tests at a session's first period, so a block that reaches
// a later period is counted at its first one only.
using TLimitExcess = std::map<std::string, int>;
TLimitExcess LimitExcess();
// Every limit passed in `after` was passed in `before`, by as much or more.
void ExpectNoNewExcess(const TLimitExcess& before, const TLimitExcess& after);

}  // namespace vantorel
