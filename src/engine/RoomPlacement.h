#pragma once
// Placing rooms: every placed lesson that needs a room gets one (RoomNeeds says which), with no
// room holding two lessons at once and few room changes for sections and teachers. Rooms set by
// hand are kept while they can be. No randomness: the same data give the same rooms.
#include <string>
#include <vector>

namespace vantorel {

class tHour;

enum class TRoomPlacementMode {
  // Every room not set by hand is chosen anew (after a run or a pass).
  Fresh,
  // Lessons keep the rooms they have where those still fit; only the others are placed (after the
  // person moved a lesson, so that one move does not shuffle the week's rooms).
  KeepCurrent,
};

struct TRoomlessLesson {
  tHour* hour = nullptr;
  std::string why;
};

struct TRoomPlacementResult {
  int needing = 0;  // placed lessons that need a room
  int placed = 0;   // of them, those in a room
  int changed = 0;  // lessons whose room is not the one they had before
  // Placed lessons that need a room and have none, in session order, with the reason.
  std::vector<TRoomlessLesson> without;
  // Rooms set by hand that could not be kept (taken by another hand-set room, or unavailable then);
  // those lessons were given a room like any other.
  std::vector<TRoomlessLesson> handRoomsReleased;
};

// Places the rooms of the school's placed lessons. A school without rooms is left as it is.
TRoomPlacementResult PlaceRooms(TRoomPlacementMode mode = TRoomPlacementMode::Fresh);

// The counts and the lessons without a room as the rooms stand (`changed` is 0); changes nothing.
TRoomPlacementResult RoomsAsTheyStand();

// Put at the start of every command that changes the timetable (a run, a pass, a hand move): when
// the outermost one ends, the rooms are placed again, if the school has rooms. Nothing is done
// when the command ends by an exception.
class TRoomsAfterChange {
 public:
  explicit TRoomsAfterChange(TRoomPlacementMode mode);
  ~TRoomsAfterChange() noexcept(false);
  TRoomsAfterChange(const TRoomsAfterChange&) = delete;
  TRoomsAfterChange& operator=(const TRoomsAfterChange&) = delete;

 private:
  TRoomPlacementMode fMode;
  int fExceptionsAtStart;
};

}  // namespace vantorel
