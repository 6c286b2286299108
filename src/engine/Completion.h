#pragma once
// The completion pass: after a run that left lessons, it places them by moving placed, unlocked
// lessons out of the way (ejection chains: a lesson takes a cell, the lessons it displaces go
// elsewhere, perhaps displacing others in turn). Every placement keeps every rule the search keeps
// (CellRules: closed and busy cells, clashes, the teachers' daily and per-period maxima, the subjects'
// per-period maxima, rooms, blocks, no-break, the group's share); a locked lesson is never moved.
// The element's adaptive daily share is kept first; what still remains may then pass it by a period
// or more, and every lesson left past it is listed. No randomness: the same school gives the same
// timetable on every run.
#include <cstdint>
#include <vector>

namespace vantorel {

class tHour;

struct TCompletionOptions {
  // Whether the second stage may pass the adaptive daily share.
  bool passDailyShare = true;
};

struct TCompletionResult {
  int remainingBefore = 0;  // periods
  int remainingAfter = 0;
  int placedWithinShare = 0;  // sessions placed by the first stage
  int placedPastShare = 0;    // sessions placed by the second
  // The sessions that now stand where the adaptive daily share would refuse them, in list order.
  std::vector<tHour*> pastDailyShare;
  int64_t tests = 0;  // cell tests made: the pass's work, the same on every machine
  bool cutShort = false;  // the pass's bound on its tests ended it before it had tried every lesson
  double seconds = 0.0;
};

TCompletionResult CompleteTimetable(const TCompletionOptions& options = {});

// Whether the session stands where the search, with the element's adaptive daily share, would
// place it (all other lessons where they are). The session must be placed; nothing is changed.
bool WithinDailyShare(tHour& hour);

}  // namespace vantorel
