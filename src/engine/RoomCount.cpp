#include "engine/RoomCount.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

using TRoomsBySubject = std::vector<std::vector<const tRoom*>>;

// The named rooms of every subject, by the subject's position: one walk of the rooms.
TRoomsBySubject RoomsBySubject() {
  TDataManipulation& data = SchoolData();
  TRoomsBySubject served(static_cast<size_t>(data.SubjectCount()));
  for (const tRoom* room : data.Rooms())
    for (const tSubject* subject : room->Subjects()) served[static_cast<size_t>(subject->ndx())].push_back(room);
  return served;
}

// The rooms a lesson of the subject may take at the cell.
std::vector<const tRoom*> UsableRooms(const std::vector<const tRoom*>& served, int day, int period) {
  std::vector<const tRoom*> rooms;
  for (const tRoom* room : served)
    if (!room->Unavailable(day, period)) rooms.push_back(room);
  return rooms;
}

// Kuhn's augmenting path: lesson `l` finds a room, moving others along where they can go.
bool Match(size_t l, const std::vector<std::vector<const tRoom*>>& options, std::vector<const tRoom*>& roomOf,
           std::vector<bool>& tried, const std::vector<const tRoom*>& rooms) {
  for (const tRoom* room : options[l]) {
    const size_t r = static_cast<size_t>(std::find(rooms.begin(), rooms.end(), room) - rooms.begin());
    if (tried[r]) continue;
    tried[r] = true;
    const auto holder = std::find(roomOf.begin(), roomOf.end(), room);
    if (holder == roomOf.end() ||
        Match(static_cast<size_t>(holder - roomOf.begin()), options, roomOf, tried, rooms)) {
      roomOf[l] = room;
      return true;
    }
  }
  return false;
}

bool FitsAt(int day, int period, const tSubject* subject, const TRoomsBySubject& served) {
  TDataManipulation& data = SchoolData();
  // The lessons at the cell whose subjects have named rooms, each once (a lesson of several
  // sections stands in each of their grids), then the new one.
  std::vector<const tHour*> lessons;
  std::vector<std::vector<const tRoom*>> options;
  for (const tSection* section : data.Sections()) {
    const tHour* held = section->GetSessionTbl(day, period);
    if (held == nullptr || held->Subject() == nullptr) continue;
    if (std::find(lessons.begin(), lessons.end(), held) != lessons.end()) continue;
    const std::vector<const tRoom*>& rooms = served[static_cast<size_t>(held->Subject()->ndx())];
    if (rooms.empty()) continue;
    lessons.push_back(held);
    options.push_back(UsableRooms(rooms, day, period));
  }
  options.push_back(UsableRooms(served[static_cast<size_t>(subject->ndx())], day, period));
  std::vector<const tRoom*> rooms;
  for (const auto& usable : options) rooms.insert(rooms.end(), usable.begin(), usable.end());
  std::sort(rooms.begin(), rooms.end());
  rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
  std::vector<const tRoom*> roomOf(options.size(), nullptr);
  // The new lesson last: the lessons there may give way to it, but every one must keep a room.
  for (size_t l = 0; l < options.size(); ++l) {
    std::vector<bool> tried(rooms.size(), false);
    if (!Match(l, options, roomOf, tried, rooms) && l + 1 == options.size()) return false;
  }
  return true;
}

// The common case, answered without building the matching (the search asks at every cell it
// tries): when the subject has more rooms usable at the cell than there are lessons there that any
// of those rooms serves, one of them stays free whatever the others take — exactly the matching's
// answer. False when it cannot tell.
bool PlainlyFits(int day, int period, const tSubject& subject) {
  TDataManipulation& data = SchoolData();
  std::array<const tRoom*, 16> usable{};
  size_t count = 0;
  for (const tRoom* room : data.Rooms()) {
    if (!room->Serves(&subject) || room->Unavailable(day, period)) continue;
    if (count < usable.size()) usable[count] = room;
    ++count;
  }
  // Each lesson there is counted once a grid it stands in (a lesson of several sections more than
  // once): more contenders, never fewer.
  const auto heldAt = [day, period](const tSection* section) {
    const tHour* hour = section->GetSessionTbl(day, period);
    return hour != nullptr && hour->Subject() != nullptr ? hour : nullptr;
  };
  size_t held = 0;
  for (const tSection* section : data.Sections()) held += heldAt(section) != nullptr ? 1 : 0;
  if (held < count) return true;            // more rooms than lessons there at all
  if (count > usable.size()) return false;  // many rooms, as many lessons: the matching answers
  size_t contenders = 0;
  for (const tSection* section : data.Sections()) {
    const tHour* hour = heldAt(section);
    if (hour == nullptr) continue;
    const bool contends = std::any_of(usable.begin(), usable.begin() + static_cast<std::ptrdiff_t>(count),
                                      [hour](const tRoom* room) { return room->Serves(hour->Subject()); });
    if (contends && ++contenders >= count) return false;
  }
  return contenders < count;
}

}  // namespace

int NamedRoomsLeft(int theDay, int theLesson, const tElement& theElement) {
  const tSubject* subject = theElement.subject();
  const int last = std::min(theLesson + std::max(1, theElement.SessionLen()) - 1, SchoolData().DayLen());
  std::optional<TRoomsBySubject> served;
  for (int period = theLesson; period <= last; ++period) {
    if (PlainlyFits(theDay, period, *subject)) continue;
    if (!served) served = RoomsBySubject();
    if (!FitsAt(theDay, period, subject, *served)) return 0;
  }
  return 1;
}

}  // namespace vantorel
