#pragma once
// How many placed lessons a change of the data would take out of the timetables, and how many of
// them are locked. The change itself is run (so that every cascade counts as it would: a lower
// load, a new block length, a deleted teacher) and the data set is then put back by the caller's
// means, which must restore it exactly. The windows ask the person with these counts first.
#include <functional>
#include <string>

namespace vantorel {

struct TLessonsAtRisk {
  // Placed sessions the change takes out, and how many of them are locked.
  int removed = 0;
  int locked = 0;
};

// The placed sessions of the data set, and how many of them are locked.
struct TPlacedLessons {
  int placed = 0;
  int locked = 0;
};
TPlacedLessons CountPlacedLessons();

// Runs `change`, counts the placed sessions it took out, then calls `putBack` (also when `change`
// throws). Sessions may be destroyed and made anew by a change, so the count compares totals: a
// session that a lower limit takes out and the search places again elsewhere is not lost. With
// nothing placed, neither runs.
TLessonsAtRisk LessonsRemovedBy(const std::function<void()>& change, const std::function<void()>& putBack);

// The question before a correction that takes placed lessons out.
std::string LessonsOutQuestion(const TLessonsAtRisk& risk);
// The line a deletion's question gains when placed lessons go with the record.
std::string LessonsOutOfDeletion(const TLessonsAtRisk& risk);

}  // namespace vantorel
