/*
 * Sorts the rooms once into per-subject lists, spare rooms (no subject, nobody's home room) and
 * general rooms (no subject, some section's home room). Of then answers where a lesson belongs:
 * its subject's rooms when there are any; otherwise the home rooms of its sections, followed by
 * the other no-subject rooms as fallback, spare rooms first.
 */
#include "engine/RoomNeeds.h"

#include <algorithm>

#include "model/DataList.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

bool Contains(const std::vector<tRoom*>& rooms, const tRoom* room) {
  return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

}  // namespace

TRoomNeeds::TRoomNeeds(const TDataList& data) : fBySubject(static_cast<size_t>(data.SubjectCount())) {
  std::vector<bool> isHome(static_cast<size_t>(data.RoomsCount()), false);
  for (const tSection* section : data.Sections()) {
    if (section->HomeRoom() != nullptr) isHome[static_cast<size_t>(section->HomeRoom()->ndx())] = true;
  }
  for (tRoom* room : data.Rooms()) {
    for (const tSubject* subject : room->Subjects()) fBySubject[static_cast<size_t>(subject->ndx())].push_back(room);
    // A room that serves any subject is never a fallback for home-room lessons, even if it is some
    // section's home room.
    if (!room->Subjects().empty()) continue;
    (isHome[static_cast<size_t>(room->ndx())] ? fGeneral : fSpare).push_back(room);
  }
}

TRoomNeed TRoomNeeds::Of(const tHour& hour) const {
  TRoomNeed need;
  const tElement* element = hour.Element();
  // A lesson with no element keeps kind None and no rooms.
  if (element == nullptr) return need;
  const tSubject* subject = element->subject();
  if (subject != nullptr && !fBySubject[static_cast<size_t>(subject->ndx())].empty()) {
    need.kind = TRoomNeedKind::SubjectRooms;
    // This is a copy, in room-list order, which is the order the rooms are tried.
    need.rooms = fBySubject[static_cast<size_t>(subject->ndx())];
    return need;
  }
  for (const tSection* section : element->UpSections()) {
    tRoom* home = section->HomeRoom();
    // A home room shared by several of the lesson's sections is listed once.
    if (home != nullptr && !Contains(need.rooms, home)) need.rooms.push_back(home);
  }
  // When none of the sections has a home room, the lesson needs no room.
  if (need.rooms.empty()) return need;
  need.kind = TRoomNeedKind::HomeRoom;
  for (const std::vector<tRoom*>* group : {&fSpare, &fGeneral}) {
    for (tRoom* room : *group) {
      // The lesson's own home rooms are left out of the fallback, so no room is tried twice.
      if (!Contains(need.rooms, room)) need.fallback.push_back(room);
    }
  }
  return need;
}

}  // namespace vantorel
