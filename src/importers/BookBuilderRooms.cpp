// The rooms of a school workbook: each room by its name, with its short code, seats, the subjects
// it serves, the sections whose home room it is, and the periods it cannot be used.
#include <fmt/format.h>

#include <set>

#include "base/ArabicFolding.h"
#include "importers/BookBuilder.h"
#include "importers/SchoolBookNames.h"
#include "model/Room.h"
#include "model/Section.h"
#include "school/School.h"

namespace vantorel {

using namespace book_names;

void TNamesSeen::Add(int row, const std::string& name) {
  const auto [found, added] = fRows.emplace(name, row);
  if (!added)
    fProblems.AddAt({fSheet, row, fColumn}, fmt::format("\"{}\" is given twice (also in row {})", name, found->second),
                    fmt::format("«{}» مكرر (وهو أيضاً في السطر {})", name, found->second));
}

void TBookBuilder::BuildRooms() {
  if (fBook.rooms.empty() && fBook.roomsClosed.empty() && !fBook.roomsClosedComplete) return;
  // Rooms are found by their folded names, as subjects and teachers are.
  std::map<std::string, tRoom*> rooms;
  for (tRoom* room : School().Rooms()) rooms.emplace(FoldArabic(room->name()), room);
  TNamesSeen seen(kRoomSheet, kRoomName, fProblems);
  TNamesSeen codes(kRoomSheet, kRoomCode, fProblems);
  std::map<const tSection*, int> homeRows;  // the row that gave the section its home room
  for (const TBookRoom& in : fBook.rooms) {
    seen.Add(in.row, in.name);
    if (!in.code.empty()) codes.Add(in.row, in.code);
    tRoom*& room = rooms[FoldArabic(in.name)];
    if (room == nullptr) room = School().CreateRoom(in.name);
    room->SetName(in.name);
    room->SetCode(in.code);
    if (in.capacity) room->SetCapacity(*in.capacity);
    for (const std::string& name : in.subjects)
      if (tSubject* subject = Subject({kRoomSheet, in.row, kRoomSubjects}, name)) room->AddSubject(subject);
    for (const std::string& code : in.homeSections) {
      tSection* section = Section({kRoomSheet, in.row, kHomeSections}, code);
      if (section == nullptr) continue;
      if (const auto [found, added] = homeRows.emplace(section, in.row); !added)
        Refuse({kRoomSheet, in.row, kHomeSections},
               fmt::format("{} already has its home room in row {}: a section has one home room", code, found->second),
               fmt::format("للشعبة {} قاعة ثابتة في السطر {}، وللشعبة قاعة ثابتة واحدة", code, found->second));
      else
        section->SetHomeRoom(room);
    }
  }
  std::map<tRoom*, std::set<std::pair<int, int>>> closed;
  for (const TBookCell& in : fBook.roomsClosed) {
    tRoom* room = RoomNamed({kRoomClosedSheet, in.row, kRoom}, in.owner);
    const int day = Day({kRoomClosedSheet, in.row, kDay}, in.day);
    const int period = Period({kRoomClosedSheet, in.row, kPeriod}, in.period, School().DayLen());
    if (room != nullptr && day != 0 && period != 0) closed[room].emplace(day, period);
  }
  // With the sheet of unavailable rooms, it says every such period: a room's other periods open.
  for (tRoom* room : School().Rooms()) {
    const auto found = closed.find(room);
    if (found == closed.end() && !fBook.roomsClosedComplete) continue;
    for (int day = 1; day <= kMaxDays; ++day)
      for (int period = 1; period <= kMaxPeriods; ++period) {
        const bool unavailable = found != closed.end() && found->second.count({day, period}) != 0;
        if (unavailable || fBook.roomsClosedComplete) room->SetUnavailable(day, period, unavailable);
      }
  }
}

}  // namespace vantorel
