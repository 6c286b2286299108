/*
 * Answers, from the placed lessons, which lesson each room holds at each cell of the week and
 * which rooms are free at one period. Both functions scan all lessons; only placed lessons with a
 * room count, and a lesson spanning several periods occupies each of them.
 */
#include "cover/RoomUse.h"

#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolData.h"

namespace vantorel {
namespace {

bool InWeek(int day, int period) { return day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods; }

// Day-major: day 2, period 3 is cell kMaxPeriods + 2.
size_t Cell(int day, int period) { return static_cast<size_t>((day - 1) * kMaxPeriods + (period - 1)); }

}  // namespace

TRoomLessons RoomLessons(const tRoom& room) {
  TRoomLessons week{};
  for (const tHour* hour : SchoolData().Hours()) {
    if (!hour->done() || hour->Room() != &room) continue;
    // A later lesson in the same room and cell overwrites the earlier one; cells outside the week
    // are skipped.
    for (int p = hour->Lesson(); p <= hour->LastPeriod(); ++p) {
      if (InWeek(hour->Day(), p)) week[Cell(hour->Day(), p)] = hour;
    }
  }
  return week;
}

const tHour* LessonInRoomAt(const TRoomLessons& week, int day, int period) {
  return InWeek(day, period) ? week[Cell(day, period)] : nullptr;
}

std::vector<const tRoom*> FreeRoomsAt(int day, int period) {
  std::vector<const tRoom*> free;
  if (!InWeek(day, period)) return free;
  // Indexed by room ndx; a room is free only when no lesson holds it and it is not marked
  // unavailable at the cell.
  std::vector<bool> held(static_cast<size_t>(SchoolData().RoomsCount()), false);
  for (const tHour* hour : SchoolData().Hours()) {
    if (hour->done() && hour->Room() != nullptr && hour->Day() == day && hour->Lesson() <= period &&
        period <= hour->LastPeriod())
      held[static_cast<size_t>(hour->Room()->ndx())] = true;
  }
  for (const tRoom* room : SchoolData().Rooms()) {
    if (!held[static_cast<size_t>(room->ndx())] && !room->Unavailable(day, period)) free.push_back(room);
  }
  return free;
}

}  // namespace vantorel
