#include "engine/LessonMove.h"

#include "engine/Placement.h"
#include "engine/RoomPlacement.h"
#include "model/Globals.h"
#include "model/Hour.h"

namespace vantorel {

TMoveResult MoveLesson(tHour& lesson, int day, int period, std::string& msg) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::KeepCurrent);
  msg.clear();
  if (!lesson.done()) return TMoveResult::NotPlaced;
  if (lesson.locked()) return TMoveResult::Locked;
  const int fromDay = lesson.Day();
  const int fromPeriod = lesson.Lesson();
  if (fromDay == day && fromPeriod == period) return TMoveResult::Moved;
  // The lesson's own cells must be free while the new place is tested: a block may move onto part
  // of where it was.
  const bool wasModified = DataModified;
  lesson.Delete();
  if (lesson.place(day, period, msg)) return TMoveResult::Moved;
  // Back where it was; a refused move leaves no change behind, not even the modified mark.
  lesson.SetHour(fromDay, fromPeriod);
  DataModified = wasModified;
  return TMoveResult::Refused;
}

}  // namespace vantorel
