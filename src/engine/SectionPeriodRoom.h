#pragma once
// How many of a section's open cells at one period of the day its lessons can fill at most: each
// element may stand at that period on no more days than its subject's maximum there (a subject takes
// the last period of the day once a week unless the person says otherwise), nor on more days than it
// has periods, and only where its teachers are free (no busy mark, a day they work). A section with
// as many periods to teach as open cells must fill every open cell, so where a period has more open
// cells than its lessons can fill, that many periods stay out whatever the timetable. An element
// counts at least the days it stands at the period now (a lesson placed by hand may pass the
// maximum, and a locked one stays).
#include <vector>

namespace vantorel {

class tSection;

struct TPeriodRoom {
  int period = 0;
  int open = 0;      // the section's open cells at the period, over the week
  int fillable = 0;  // the most of them its lessons can take
};

// The periods of the section's day whose open cells outnumber what its lessons can take there.
std::vector<TPeriodRoom> UnfillablePeriods(const tSection& section);

}  // namespace vantorel
