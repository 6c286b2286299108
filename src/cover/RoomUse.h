#pragma once
// Which lesson each room holds at each period of the week, read from the placed lessons' rooms:
// what a room's published week shows and what tells the cover which rooms are free. The run's own
// booking of rooms lives in the engine, which the cover does not link; this reads the model alone.
#include <array>
#include <vector>

#include "model/TimeTable.h"

namespace vantorel {

class tHour;
class tRoom;

// One cell a period, day 1 first, as the grids are stored; none where the room is empty.
using TRoomLessons = std::array<const tHour*, kMaxDays * kMaxPeriods>;

TRoomLessons RoomLessons(const tRoom& room);
// The lesson in the week's cell (day and period 1-based), or none.
const tHour* LessonInRoomAt(const TRoomLessons& week, int day, int period);

// The rooms that hold no lesson and can be used at the period of the school day, in list order.
std::vector<const tRoom*> FreeRoomsAt(int day, int period);

}  // namespace vantorel
