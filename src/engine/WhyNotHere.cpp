/*
 * Builds the week's verdicts for one unplaced session by asking CheckPlace at every day and period
 * and keeping its answer and text per cell; the element overload uses its first undone session.
 */
#include "engine/WhyNotHere.h"

#include "engine/Placement.h"
#include "engine/RoomIndex.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"

namespace vantorel {

TWhyNotHere WhyNotHere(const tHour& session) {
  const TRoomIndexScope rooms;  // every cell of the week asks the rooms
  TWhyNotHere week;
  week.days = SchoolData().DayCount();
  week.periods = SchoolData().DayLen();
  // One entry per cell, day by day, so At(d, p) reads index (d-1)*periods + (p-1); for example,
  // day 2, period 3 of a 6-period day is 8.
  week.cells.resize(static_cast<size_t>(week.days * week.periods));
  for (int d = 1; d <= week.days; ++d) {
    for (int p = 1; p <= week.periods; ++p) {
      TCellVerdict& cell = week.cells[static_cast<size_t>((d - 1) * week.periods + (p - 1))];
      cell.placeable = CheckPlace(session, d, p, cell.text);
    }
  }
  return week;
}

TWhyNotHere WhyNotHere(const tElement& element) {
  // The session tElement::PlaceHour would try.
  for (const tHour* hour : element.MyHours()) {
    if (!hour->done()) return WhyNotHere(*hour);
  }
  return {};
}

}  // namespace vantorel
