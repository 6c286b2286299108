#pragma once
// The compaction pass: after a run (and the improvement pass, when the person wants both) it moves
// placed, unlocked lessons so that sections start at their first open period and have no gaps,
// teachers have few gaps and come in on fewer days, and a subject seldom comes twice on a day in a
// section, keeping every rule the search keeps. Local search with Kempe-chain moves between two
// periods, cycles of three lessons in a section's grid, and late acceptance; no randomness beyond a
// fixed-seed generator, so the same school gives the same timetable on every machine (unless the
// time bound cuts the pass).
#include <cstdint>
#include <string>

#include "engine/Quality.h"

namespace vantorel {

struct TCompactionOptions {
  // Bound on the pass's time; when it runs out, or the person stops the pass, the best timetable
  // found so far is kept.
  double seconds = 10.0;
  // Tries without a better timetable after which the pass ends by itself; 0 picks it from the
  // number of movable lessons.
  int64_t patience = 0;
};

struct TCompactionResult {
  TQuality before;
  TQuality after;
  int64_t tries = 0;
  int64_t accepted = 0;
  bool timedOut = false;  // the time bound ended the pass, not its own stopping rule
  // The bound of tries, which grows with the school's lessons, ended the pass while it was still
  // finding better timetables; the result is the same on every machine.
  bool triesBound = false;
  bool stopped = false;   // the person stopped the pass
  double seconds = 0.0;
};

TCompactionResult CompactTimetable(const TCompactionOptions& options = {});

// What ended the pass when its own rule did not: the bound of tries, the time bound or the person;
// the command line prints the English text, the desktop program adds the Arabic one to its outcome
// line. Both empty when the pass ended by itself.
struct TCompactionEnding {
  std::string english;
  std::string arabic;
};
TCompactionEnding CompactionEnding(const TCompactionResult& result);

}  // namespace vantorel
