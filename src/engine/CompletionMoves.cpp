/*
 * Implements the completion pass's shared moves. A counted cell test combines the search's
 * placement rule, under the raised share, with the block-maxima rule. A scan of a cell's section
 * and teacher grids collects the lessons standing in the way. Each placement and removal is logged
 * in a journal, so RollBack can restore the grids step by step, last first.
 */
#include "engine/CompletionMoves.h"

#include <algorithm>

#include "engine/CellRules.h"
#include "engine/CompactionMove.h"
#include "engine/PlacementRules.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
// The count rises before either rule is checked, so a refused cell is counted too.
// BlockKeepsMaxima runs only when SearchWouldPlace already holds.
bool TCompletionMoves::Test(const tHour& hour, int day, int lesson) {
  ++fTests;
  return SearchWouldPlace(hour, day, lesson, fAllowance) && BlockKeepsMaxima(hour, day, lesson);
}

bool TCompletionMoves::Displaced(const tHour& hour, int day, int lesson, const std::vector<tHour*>& kept,
                                 size_t maxDisplaced, std::vector<tHour*>& out) {
  out.clear();
  const tElement& element = *hour.Element();
  // Checks every period the block covers in one grid. A lesson already collected is skipped, so a
  // block met in two periods and in both its section's and its teacher's grids is listed once.
  auto grid = [&](const tTimeTable& table) {
    for (int p = lesson; p < lesson + hour.SessionLen(); ++p) {
      if (table.GetStateTbl(day, p) != tStateValue::spc) return false;
      tHour* held = table.GetSessionTbl(day, p);
      if (held == nullptr || std::find(out.begin(), out.end(), held) != out.end()) continue;
      if (!MayMove(*held) || std::find(kept.begin(), kept.end(), held) != kept.end()) return false;
      out.push_back(held);
      // The size is checked after the push, so exactly maxDisplaced lessons are accepted: with a
      // limit of 4, the fifth one fails.
      if (out.size() > maxDisplaced) return false;
    }
    return true;
  };
  for (const tSection* section : element.UpSections()) {
    if (!grid(*section)) return false;
  }
  for (int t = 0; t < element.UpTeacherCount(); ++t) {
    if (!grid(*element.GetUpTeacher(t))) return false;
  }
  return true;
}

bool TCompletionMoves::MayMove(const tHour& hour) {
  // Besides what compaction may move, a placed, unlocked lesson of several sections qualifies, but
  // only when it has both an element and a subject.
  return CompactionMayMove(hour) || (hour.done() && !hour.locked() && hour.MultiSections() &&
                                     hour.Element() != nullptr && hour.Subject() != nullptr);
}

void TCompletionMoves::Place(tHour& hour, int day, int lesson) {
  PlaceSession(hour, day, lesson);
  fJournal.push_back({&hour, day, lesson, true});
}

void TCompletionMoves::Unplace(tHour& hour) {
  // The cell is recorded before the removal, while Day() and Lesson() still name where the lesson
  // stood.
  fJournal.push_back({&hour, hour.Day(), hour.Lesson(), false});
  UnplaceSession(hour);
}

// A placement is undone by taking the lesson out, and a removal by placing it again at the
// recorded cell. RollBack(0) undoes the whole journal.
void TCompletionMoves::RollBack(size_t mark) {
  while (fJournal.size() > mark) {
    const TCompletionStep step = fJournal.back();
    fJournal.pop_back();
    if (step.placed) {
      UnplaceSession(*step.hour);
    } else {
      PlaceSession(*step.hour, step.day, step.lesson);
    }
  }
}

}  // namespace vantorel
