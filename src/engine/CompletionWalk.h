#pragma once
// The completion pass's last stage, for the lessons that ejection chains of bounded depth could not
// place: a walk over timetables. It takes a lesson left out and puts it where it displaces the
// fewest periods of other lessons (those may be moved: unlocked, of one section), and the displaced
// lessons join the lessons left out. A lesson may not go back to a cell it was displaced from for a
// number of steps (a tabu list), so the walk does not undo its own last steps and follows chains of
// conflicts through the school as far as they go. Every lesson it places passes the completion's
// cell test with all the others where they are. The timetable with the fewest periods left that the
// walk met is kept. Ties are broken by a fixed-seed generator: the same school gives the same
// timetable on every machine.
// A walk that weighs what it displaces counts, for each displaced lesson, also how often it has
// displaced that lesson before: lessons that keep coming back into the way (many sections, a busy
// teacher) grow dear, and the walk learns to move the others round them instead of circling.
#include <cstdint>
#include <vector>

namespace vantorel {

class TCompletionMoves;
class tHour;

struct TWalkOptions {
  bool weighDisplacements = false;
};

// Places what it can of `left` (unplaced lessons, the first tried first) within `budget` cell tests
// of `moves` (counted from its count now); answers every lesson it placed or moved in the kept
// timetable.
std::vector<tHour*> WalkToPlace(const std::vector<tHour*>& left, TCompletionMoves& moves, int64_t budget,
                                const TWalkOptions& options = {});

}  // namespace vantorel
