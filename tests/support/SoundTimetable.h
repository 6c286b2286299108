#pragma once
// An independent check of a finished timetable, recomputed from the session list and the stored
// marks alone, without the engine's or the grid's own tests. Reports every broken rule as a test
// failure.
#include <map>
#include <utility>

namespace vantorel {

// Locked sessions by list index, with the (day, first period) they must still have.
using TLockedPlaces = std::map<int, std::pair<int, int>>;

TLockedPlaces LockedPlaces();
// No section or teacher holds two lessons at once; every lesson lies in the week, in cells that
// store no closing, busy or other blocking mark; the teachers' daily and per-period maxima, the
// subjects' per-period maxima and the rooms hold; the locked sessions have not moved.
void ExpectTimetableSound(const TLockedPlaces& lockedBefore);

}  // namespace vantorel
