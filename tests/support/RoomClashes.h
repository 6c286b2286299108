#pragma once
// An independent check of the lessons' rooms, recomputed from the session list and the rooms alone,
// without the room placement's own bookkeeping: no room holds two lessons at once, none is used in
// a period it is unavailable, and every room a lesson has is one it may take.
#include <string>
#include <vector>

namespace vantorel {

// One line per broken rule, empty when the rooms are sound.
std::vector<std::string> RoomClashes();
// The same as test failures.
void ExpectRoomsSound();

}  // namespace vantorel
