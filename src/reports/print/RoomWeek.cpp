/*
 * Gives a room's week for printing. TRoomWeek keeps the room and its lessons from RoomLessons and
 * answers which lesson, if any, is held at a day and period. The free functions build the room's
 * title line and the three lines of a lesson cell.
 */
#include "reports/print/RoomWeek.h"

#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"

namespace vantorel {

TRoomWeek::TRoomWeek(const tRoom& room) : fRoom(room), fCells(RoomLessons(room)) {}

const tHour* TRoomWeek::At(int day, int period) const { return LessonInRoomAt(fCells, day, period); }

std::string RoomTitleText(const tRoom& room) {
  std::string title = "القاعة : " + room.name();
  // The code is added only when it is not empty and differs from the name, so a room is never
  // named twice.
  if (!room.code().empty() && room.code() != room.name()) title += " (" + room.code() + ")";
  if (room.Capacity() > 0) title += "    المقاعد: " + std::to_string(room.Capacity());
  std::string subjects;
  for (const tSubject* subject : room.Subjects()) subjects += (subjects.empty() ? "" : "، ") + subject->name();
  // The subjects part is left out when the room lists no subjects.
  if (!subjects.empty()) title += "    المواد: " + subjects;
  return title;
}

std::vector<std::string> RoomCellLines(const tHour& hour) {
  return {LessonSectionCodes(hour), hour.SubjectName(), hour.TeacherName()};
}

std::string LessonRoomText(const tHour& hour) {
  return hour.Room() != nullptr ? hour.Room()->ShortName() : std::string();
}

}  // namespace vantorel
