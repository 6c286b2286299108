#pragma once
// Why-not-here with rooms: a cell where hand placement would put the lesson but where no room it
// belongs in is free then (each taken by another lesson or unavailable) gets a warning that names
// those rooms, since the lesson would stay without a room there; a cell refused because its rooms
// are taken names them as well. Whether a cell can be taken is left as it is; a school without rooms
// gets no warnings.
#include "engine/WhyNotHere.h"

namespace vantorel {

class tElement;

// Adds the warnings for the session hand placement would take from the element (its first
// unplaced one) to the week of verdicts computed for it.
void AddRoomWarnings(const tElement& element, TWhyNotHere& week);

}  // namespace vantorel
