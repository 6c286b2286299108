#pragma once
// A room's week as the printed pages and the workbook show it: which placed lesson holds the room at
// each cell, read from the sessions' rooms, and the texts of such a cell.
#include <string>
#include <vector>

#include "cover/RoomUse.h"

namespace vantorel {

class tHour;
class tRoom;

class TRoomWeek {
 public:
  explicit TRoomWeek(const tRoom& room);

  const tRoom& Room() const { return fRoom; }
  // The lesson in the room at the cell, or none.
  const tHour* At(int day, int period) const;

 private:
  const tRoom& fRoom;
  TRoomLessons fCells;
};

// The title of a room's week: "القاعة : " and its name, then its short code, its seats and the
// subjects it serves where it has them.
std::string RoomTitleText(const tRoom& room);
// What a room's cell shows of its lesson, one text a line: the sections, the subject, the teachers.
std::vector<std::string> RoomCellLines(const tHour& hour);
// The room of the lesson as a cell names it (its short code when it has one); empty without a room.
std::string LessonRoomText(const tHour& hour);

}  // namespace vantorel
