#pragma once
// Which lesson holds each room at each period of the week, kept with the sessions' rooms: booking
// a lesson into a room sets its room, releasing it clears it. A room is never given two lessons.
#include <array>
#include <string>
#include <vector>

#include "model/TimeTable.h"

namespace vantorel {

class TDataList;
class tHour;
class tRoom;
struct TRoomNeed;

class TRoomBook {
 public:
  explicit TRoomBook(const TDataList& data);

  // The lesson in the room at the cell, or none.
  tHour* At(const tRoom& room, int day, int period) const;
  // The room can be used over the whole block of the placed lesson and holds no other lesson then.
  bool FreeFor(const tRoom& room, const tHour& hour) const;
  // The lessons the room holds during the lesson's block, in period order, each once.
  std::vector<tHour*> HoldersDuring(const tRoom& room, const tHour& hour) const;
  // Books the placed lesson into the room, which must be free for it; a room set by hand stays so.
  void Book(tRoom& room, tHour& hour, bool byHand);
  // Takes the lesson out of its room, if it has one.
  void Release(tHour& hour);

 private:
  using TCells = std::array<tHour*, kMaxDays * kMaxPeriods>;
  TCells& CellsOf(const tRoom& room);
  const TCells& CellsOf(const tRoom& room) const;
  void ClearCellsOf(const tHour& hour);

  std::vector<TCells> fCells;  // by the room's position
};

// Why the placed lesson has no room: its subject (or sections), its day and periods, and for each
// room it could take what stands in the way there.
std::string NoRoomWhy(const tHour& hour, const TRoomNeed& need, const TRoomBook& book);
// The lesson's sections and its day and periods, as the texts about rooms name them.
std::string LessonPlaceText(const tHour& hour);

}  // namespace vantorel
