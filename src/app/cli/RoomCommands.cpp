// The rooms of a school: what each room is for and how much it is used, placing the lessons'
// rooms, and which lessons have no room and why.
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/Commands.h"
#include "engine/RoomPlacement.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel::cli {
namespace {

using Json = nlohmann::ordered_json;

// Joins the codes of the lesson's sections with "+", e.g. "7/1+7/2", or gives "" for none.
std::string SectionsOf(const tHour& hour) {
  std::string text;
  for (const tSection* section : hour.Element()->UpSections()) text += (text.empty() ? "" : "+") + section->code();
  return text;
}

// One object per roomless lesson: "session" is the hour's index plus 1, and a missing subject
// gives an empty name.
Json Lessons(const std::vector<TRoomlessLesson>& lessons) {
  Json out = Json::array();
  for (const TRoomlessLesson& lesson : lessons) {
    const tHour& hour = *lesson.hour;
    const tSubject* subject = hour.Element()->subject();
    out.push_back({{"session", hour.ndx() + 1},
                   {"sections", SectionsOf(hour)},
                   {"subject", subject != nullptr ? subject->name() : ""},
                   {"day", hour.Day()},
                   {"period", hour.Lesson()},
                   {"periods", hour.SessionLen()},
                   {"why", lesson.why}});
  }
  return out;
}

// Periods of the school's week the room can be used, and those its lessons take.
int OpenPeriods(const tRoom& room) {
  // Counts the cells of the DayCount() by DayLen() grid that are not unavailable. With 5 days of 7
  // periods and 3 unavailable cells, the count is 32.
  int open = 0;
  for (int day = 1; day <= School().DayCount(); ++day) {
    for (int period = 1; period <= School().DayLen(); ++period) open += room.Unavailable(day, period) ? 0 : 1;
  }
  return open;
}

// Only placed (done) hours count, each by its length, so a two-period lesson in this room adds 2.
int UsedPeriods(const tRoom& room) {
  int used = 0;
  for (const tHour* hour : School().Hours()) used += hour->done() && hour->Room() == &room ? hour->SessionLen() : 0;
  return used;
}

// The same record serves the --json output and, through PrintRoom, the text line.
Json RoomJson(const tRoom& room) {
  Json subjects = Json::array();
  for (const tSubject* subject : room.Subjects()) subjects.push_back(subject->name());
  Json homes = Json::array();
  for (const tSection* section : room.HomeSections()) homes.push_back(section->code());
  return {{"name", room.name()},
          {"code", room.code()},
          {"capacity", room.Capacity()},
          {"subjects", subjects},
          {"home_sections", homes},
          {"open_periods", OpenPeriods(room)},
          {"used_periods", UsedPeriods(room)}};
}

// Builds the line from RoomJson's lists. An empty list prints as "-", and the code appears in
// parentheses only when it is set.
void PrintRoom(const tRoom& room) {
  const Json json = RoomJson(room);
  std::string subjects;
  for (const Json& subject : json["subjects"]) subjects += (subjects.empty() ? "" : ", ") + subject.get<std::string>();
  std::string homes;
  for (const Json& home : json["home_sections"]) homes += (homes.empty() ? "" : ", ") + home.get<std::string>();
  std::printf("%s%s: seats %d; subjects: %s; home of: %s; used %d of %d periods\n", room.name().c_str(),
              room.code().empty() ? "" : (" (" + room.code() + ")").c_str(), room.Capacity(),
              subjects.empty() ? "-" : subjects.c_str(), homes.empty() ? "-" : homes.c_str(), UsedPeriods(room),
              OpenPeriods(room));
}

}  // namespace

// Prints nothing for a school without rooms. Otherwise it prints the three counts, then one line
// with the reason for each hand-set room that was released and each lesson left without a room.
void PrintRoomTotals(const TRoomPlacementResult& r) {
  if (!School().HasRooms()) return;
  std::printf("lessons needing a room: %d\nin a room: %d\nwithout a room: %d\n", r.needing, r.placed,
              static_cast<int>(r.without.size()));
  for (const TRoomlessLesson& lesson : r.handRoomsReleased)
    std::printf("hand-set room not kept: %s\n", lesson.why.c_str());
  for (const TRoomlessLesson& lesson : r.without) std::printf("no room: %s\n", lesson.why.c_str());
}

// Unlike the text form, this also gives "changed" and the full lesson records.
nlohmann::ordered_json RoomTotalsJson(const TRoomPlacementResult& r) {
  return {{"needing", r.needing},
          {"placed", r.placed},
          {"changed", r.changed},
          {"without", Lessons(r.without)},
          {"hand_rooms_released", Lessons(r.handRoomsReleased)}};
}

// Without --place, the rooms are reported as they stand; with it, they are placed afresh, and
// WriteOutputIfAsked can then save the result.
int RunRooms(const CliArgs& args) {
  if (!LoadSchoolFile(args)) return kExitFile;
  // The processor time of placing the rooms, for the benchmarks on real schools.
  const std::clock_t start = std::clock();
  const TRoomPlacementResult r = args.Flag("--place") ? PlaceRooms(TRoomPlacementMode::Fresh) : RoomsAsTheyStand();
  // clock() brackets only the placement call, so loading and printing are not counted.
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  if (args.Flag("--json")) {
    Json rooms = Json::array();
    for (const tRoom* room : School().Rooms()) rooms.push_back(RoomJson(*room));
    Json out = RoomTotalsJson(r);
    // The per-room records and the timing are added to the totals object, after its own keys.
    out["rooms"] = rooms;
    out["cpu_seconds"] = seconds;
    std::cout << out.dump(2) << "\n";
  } else {
    for (const tRoom* room : School().Rooms()) PrintRoom(*room);
    // The text form says so explicitly, because PrintRoomTotals prints nothing in this case.
    if (!School().HasRooms()) std::printf("the school has no rooms\n");
    PrintRoomTotals(r);
  }
  return WriteOutputIfAsked(args);
}

}  // namespace vantorel::cli
