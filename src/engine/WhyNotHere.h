#pragma once
// Why not here: for one lesson still to place, where in the week hand placement would take it and
// why it refuses every other cell. The answer is what placing at each cell would answer (the same
// rules and texts), computed without placing anything, so a window can shade the cells and give the
// reasons as hints.
#include <string>
#include <vector>

namespace vantorel {

class tElement;
class tHour;

struct TCellVerdict {
  bool placeable = false;
  std::string text;  // the warnings of a placeable cell (perhaps none), else the reasons of refusal
};

struct TWhyNotHere {
  int days = 0;
  int periods = 0;
  std::vector<TCellVerdict> cells;  // day by day, period by period, both from 1

  const TCellVerdict& At(int day, int period) const {
    return cells[static_cast<size_t>((day - 1) * periods + (period - 1))];
  }
  bool Empty() const { return cells.empty(); }
};

// The verdicts of the week for the session, which must not be placed.
TWhyNotHere WhyNotHere(const tHour& session);
// The same for the session hand placement would take from the element (its first unplaced one);
// empty when every session of the element is placed.
TWhyNotHere WhyNotHere(const tElement& element);

}  // namespace vantorel
