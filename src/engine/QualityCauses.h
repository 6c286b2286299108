#pragma once
// Of the late starts and section gaps a timetable has, those the school's data keep: no timetable
// that keeps the data's rules (and its locked lessons) could take them away. Each count follows a
// rule one can check on the data and the locks alone, never what a pass happened to find.
#include <vector>

namespace vantorel {

class tElement;
struct TQuality;

// `elementsOf`: per section (by its place in the list), the assignments that name it. Adds the kept
// late starts and gaps to `q`'s counts.
void CountKeptFreePeriods(const std::vector<std::vector<const tElement*>>& elementsOf, TQuality& q);

}  // namespace vantorel
