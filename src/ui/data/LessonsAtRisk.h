#pragma once
// How many placed lessons a change would take out of the timetables, found by running the change
// itself (so that every cascade counts as it would) and then putting the data set back exactly.
#include <functional>

namespace vantorel {

class DesktopDocument;

struct TLessonsAtRisk {
  // Placed sessions the change takes out, and how many of them are locked.
  int removed = 0;
  int locked = 0;
};

// Runs `change` on the data set, counts, and restores the data set, its modified mark and the
// current selection as they were.
TLessonsAtRisk LessonsRemovedBy(DesktopDocument& document, const std::function<void()>& change);

}  // namespace vantorel
