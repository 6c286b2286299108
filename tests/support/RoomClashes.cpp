/*
 * Checks each placed session that has a room against two things: the rooms it may take, and its
 * room's unavailable periods. Every period the session covers is claimed in a map keyed by room,
 * day and period. A second claim on the same cell names both sessions. The result is a list of
 * lines, and ExpectRoomsSound turns each line into a test failure.
 */
#include "support/RoomClashes.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

std::string Name(const tHour& hour) {
  return "session " + std::to_string(hour.ndx()) + " on day " + std::to_string(hour.Day()) + " period " +
         std::to_string(hour.Lesson());
}

// A room not set by hand serves the lesson's subject, or, when no room serves the subject, serves
// no subject at all (a home room or a spare classroom).
bool MayTake(const tHour& hour, const tRoom& room) {
  // A room set by hand is accepted whatever subjects it serves.
  if (hour.RoomByHand()) return true;
  const tSubject* subject = hour.Element()->subject();
  bool subjectHasRooms = false;
  // Every room is scanned. With a laboratory serving science, a science lesson must be in a room
  // serving science. A subject served by no room may only go in a room that serves nothing.
  for (const tRoom* any : SchoolData().Rooms()) subjectHasRooms = subjectHasRooms || any->Serves(subject);
  return subjectHasRooms ? room.Serves(subject) : room.Subjects().empty();
}

}  // namespace

std::vector<std::string> RoomClashes() {
  std::vector<std::string> problems;
  std::map<std::tuple<const tRoom*, int, int>, const tHour*> held;
  for (const tHour* hour : SchoolData().Hours()) {
    if (!hour->done() || hour->Room() == nullptr) continue;
    const tRoom& room = *hour->Room();
    if (!MayTake(*hour, room)) problems.push_back(Name(*hour) + " is in " + room.name() + ", not one of its rooms");
    // A session of length 2 starting at period 3 claims periods 3 and 4.
    for (int p = hour->Lesson(); p < hour->Lesson() + hour->SessionLen(); ++p) {
      if (room.Unavailable(hour->Day(), p)) {
        problems.push_back(Name(*hour) + " uses " + room.name() + " at period " + std::to_string(p) +
                           ", when it is unavailable");
      }
      // emplace keeps the first holder. fresh is false when the cell was already claimed, and then
      // at points to the earlier session.
      const auto [at, fresh] = held.emplace(std::make_tuple(&room, hour->Day(), p), hour);
      if (!fresh) problems.push_back(room.name() + " holds " + Name(*at->second) + " and " + Name(*hour));
    }
  }
  return problems;
}

void ExpectRoomsSound() {
  for (const std::string& problem : RoomClashes()) ADD_FAILURE() << problem;
}

}  // namespace vantorel
