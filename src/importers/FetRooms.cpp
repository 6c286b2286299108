// FET's rooms as this school's rooms: its real rooms with their seats and unavailable times, the
// rooms its rules prefer for subjects (the room serves the subject) and for whole classes (the
// class's home room). Rules on activities and activity tags come in where they say one of those
// two things: a class's activities mostly in one room make it the class's home room; a subject's
// activities in rooms of their own everywhere make those rooms serve the subject. Every other room
// rule, buildings and virtual rooms are counted by kind.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "importers/BookCells.h"
#include "importers/FetReader.h"
#include "model/ValueRanges.h"

namespace vantorel {

namespace {

void AddOnce(std::vector<std::string>& into, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (std::find(into.begin(), into.end(), name) == into.end()) into.push_back(name);
}

}  // namespace

void FetReader::ReadRooms() {
  for (pugi::xml_node node : fRoot.child("Rooms_List").children("Room")) {
    const std::string name = Name(node, "Name");
    if (Text(node, "Virtual") == "true") {
      // A virtual room takes one room of each of its sets at once; a lesson here takes one room.
      fVirtualRooms.insert(name);
      fReport.Add("virtual rooms (sets of real rooms taken together; left out)",
                  "قاعات افتراضية (مجموعات قاعات حقيقية معاً؛ لم تُستورد)", 0, 1, name);
      continue;
    }
    if (fRoomIndex.count(name) != 0) continue;  // named twice: counted with the other lists' names
    // FET's default is 30000 seats, "as many as needed": unknown here.
    const auto seats = ParseWholeNumber(Text(node, "Capacity"));
    std::optional<int> capacity;
    if (seats && *seats >= 0 && *seats <= kMaxRoomCapacity) capacity = static_cast<int>(*seats);
    fRoomIndex[name] = fOut.book.rooms.size();
    fOut.book.rooms.push_back({0, name, {}, capacity, {}, {}});
    if (!Text(node, "Building").empty()) ++fRoomsInBuildings;
  }
  if (fRoomsInBuildings > 0)
    fReport.Add("rooms' buildings (no buildings here)", "مباني القاعات (لا مباني هنا)", 0, fRoomsInBuildings);
}

std::vector<std::string> FetReader::RoomsOf(pugi::xml_node constraint, const std::string& kind) {
  std::vector<std::string> names;
  for (pugi::xml_node room : constraint.children()) {
    const std::string element = room.name();
    if (element == "Room" || element == "Preferred_Room") names.push_back(room.text().get());
  }
  for (const std::string& name : names) {
    if (fVirtualRooms.count(name) != 0) {
      Other(kind, "naming a virtual room", "تسمي قاعة افتراضية");
      return {};
    }
    if (fRoomIndex.count(name) == 0) {
      Other(kind, "naming a room not in the list", "تسمي قاعة ليست في القائمة");
      return {};
    }
  }
  if (names.empty()) Other(kind, "naming no room", "لا تسمي قاعة");
  return names;
}

void FetReader::ReadSpaceConstraints() {
  for (pugi::xml_node constraint : fRoot.child("Space_Constraints_List").children()) {
    const std::string kind = constraint.name();
    const bool roomRule = kind.find("PreferredRoom") != std::string::npos || kind.find("HomeRoom") != std::string::npos ||
                          kind == "ConstraintRoomNotAvailableTimes";
    if (kind == "ConstraintBasicCompulsorySpace") continue;  // no room holds two lessons: kept here too
    if (Text(constraint, "Active") == "false") {
      Other(kind, "inactive", "غير مفعّلة");
      continue;
    }
    if (!roomRule || kind.rfind("ConstraintTeacher", 0) == 0) {
      Other(kind, "", "");
      continue;
    }
    // Here a lesson's room is a rule, not a preference weighed against others.
    if (WeightPercentage(constraint) < 100.0) {
      Other(kind, "under 100 %, a preference", "أقل من 100٪، تفضيل");
      continue;
    }
    const std::vector<std::string> rooms = RoomsOf(constraint, kind);
    if (rooms.empty()) continue;
    if (kind == "ConstraintRoomNotAvailableTimes") {
      for (const auto& [day, period] : Cells(constraint, kind))
        fOut.book.roomsClosed.push_back({0, rooms.front(), std::to_string(day), period});
    } else if (kind == "ConstraintSubjectPreferredRoom" || kind == "ConstraintSubjectPreferredRooms") {
      AddOnce(fRoomRules.bySubject[Name(constraint, "Subject")], rooms);
    } else if (kind == "ConstraintActivityPreferredRoom" || kind == "ConstraintActivityPreferredRooms") {
      const auto id = ParseWholeNumber(Text(constraint, "Activity_Id"));
      if (id) AddOnce(fRoomRules.byActivity[static_cast<int>(*id)], rooms);
    } else if (kind == "ConstraintActivityTagPreferredRoom" || kind == "ConstraintActivityTagPreferredRooms") {
      AddOnce(fRoomRules.byTag[Name(constraint, "Activity_Tag")], rooms);
    } else if (kind == "ConstraintSubjectActivityTagPreferredRoom" ||
               kind == "ConstraintSubjectActivityTagPreferredRooms") {
      AddOnce(fRoomRules.bySubjectTag[{Name(constraint, "Subject"), Name(constraint, "Activity_Tag")}], rooms);
    } else if (kind == "ConstraintStudentsSetHomeRoom" || kind == "ConstraintStudentsSetHomeRooms") {
      StudentsHomeRoom(constraint, kind, rooms);
    } else {
      Other(kind, "", "");
    }
  }
}

void FetReader::StudentsHomeRoom(pugi::xml_node constraint, const std::string& kind,
                                 const std::vector<std::string>& rooms) {
  const std::vector<int>* atoms = fStudents.AtomsOf(Name(constraint, "Students"));
  std::vector<int> classes;
  if (atoms == nullptr || atoms->empty()) {
    Other(kind, "of students not in the list", "لطلاب ليسوا في القائمة");
    return;
  }
  const TFetReach reach = fStudents.Reach(*atoms, classes);
  if (reach == TFetReach::WholeClasses && classes.size() == 1 && fSectionOf.count(classes.front()) == 0) {
    Other(kind, "of a class without lessons taken over", "لشعبة بلا حصص مستوردة");
    return;
  }
  if (reach != TFetReach::WholeClasses || classes.size() != 1) {
    // A part of a class has no room of its own here, and several classes in one room at once
    // would be one room booked twice.
    Other(kind, "of a part of a class or of several classes", "لجزء من شعبة أو لعدة شعب");
    return;
  }
  if (!fRoomRules.homeOf.emplace(classes.front(), rooms.front()).second) {
    Other(kind, "a second home room of a class", "قاعة ثابتة ثانية لشعبة");
    return;
  }
  if (rooms.size() > 1)
    Other(kind, "several rooms: the first is the class's home room", "عدة قاعات: الأولى قاعة الشعبة الثابتة");
}

// The rooms FET prefers for one activity: its own rule, else its subject's and tag's, else its
// tag's. Empty when none says.
std::vector<std::string> FetReader::ActivityRooms(pugi::xml_node activity, int id) const {
  if (const auto own = fRoomRules.byActivity.find(id); own != fRoomRules.byActivity.end()) return own->second;
  const std::string subject = Name(activity, "Subject");
  for (pugi::xml_node tag : activity.children("Activity_Tag"))
    if (const auto found = fRoomRules.bySubjectTag.find({subject, tag.text().get()});
        found != fRoomRules.bySubjectTag.end())
      return found->second;
  for (pugi::xml_node tag : activity.children("Activity_Tag"))
    if (const auto found = fRoomRules.byTag.find(tag.text().get()); found != fRoomRules.byTag.end())
      return found->second;
  return {};
}

void FetReader::MakeRooms() {
  ReadRooms();
  ReadSpaceConstraints();
  if (fOut.book.rooms.empty()) return;
  const TLaneRooms laneRooms = RoomsOfLanes();
  HomeRoomsWhereMostIs(laneRooms);
  for (const auto& [subject, rooms] : RoomsOfSubjects(laneRooms))
    for (const std::string& room : rooms) fOut.book.rooms[fRoomIndex.at(room)].subjects.push_back(subject);
  // The rooms of each subject, and the cells each room cannot be used.
  std::map<std::string, std::vector<std::string>> roomsOf;
  for (const TBookRoom& room : fOut.book.rooms)
    for (const std::string& subject : room.subjects) roomsOf[subject].push_back(room.name);
  std::map<std::string, std::set<std::pair<int, int>>> unavailable;
  for (const TBookCell& cell : fOut.book.roomsClosed)
    unavailable[cell.owner].emplace(std::stoi(cell.day), cell.period);
  for (const auto& [c, room] : fRoomRules.homeOf)
    if (const auto section = fSectionOf.find(c); section != fSectionOf.end()) {
      fOut.book.rooms[fRoomIndex.at(room)].homeSections.push_back(section->second);
      CloseWhereNoRoomIs(c, unavailable[room], roomsOf, unavailable);
    }
}

FetReader::TLaneRooms FetReader::RoomsOfLanes() const {
  const std::vector<TFetLane>& lanes = fLanes.Lanes();
  TLaneRooms out{std::vector<std::vector<std::string>>(lanes.size()), std::vector<int>(lanes.size(), 0)};
  for (pugi::xml_node node : fRoot.child("Activities_List").children("Activity")) {
    const auto id = ParseWholeNumber(Text(node, "Id"));
    const int lane = id ? fLanes.LaneOf(static_cast<int>(*id)) : -1;
    if (lane < 0 || lanes[static_cast<size_t>(lane)].dropped) continue;
    const std::vector<std::string> rooms = ActivityRooms(node, static_cast<int>(*id));
    if (rooms.empty()) continue;
    AddOnce(out.rooms[static_cast<size_t>(lane)], rooms);
    ++out.ruled[static_cast<size_t>(lane)];
  }
  return out;
}

// A class whose activities take one room for at least half of its periods has it as home room.
void FetReader::HomeRoomsWhereMostIs(const TLaneRooms& laneRooms) {
  const std::vector<TFetLane>& lanes = fLanes.Lanes();
  std::map<int, std::map<std::string, int>> votes;
  std::map<int, int> classPeriods;
  for (size_t i = 0; i < lanes.size(); ++i) {
    if (lanes[i].dropped || lanes[i].classes.size() != 1) continue;
    classPeriods[lanes[i].classes.front()] += lanes[i].periods;
    if (laneRooms.rooms[i].size() == 1) votes[lanes[i].classes.front()][laneRooms.rooms[i].front()] += lanes[i].periods;
  }
  for (const auto& [c, rooms] : votes) {
    const auto most = std::max_element(rooms.begin(), rooms.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (2 * most->second >= classPeriods[c]) fRoomRules.homeOf.emplace(c, most->first);
  }
}

// A subject's rooms: its own rule's, and those its activities take where they are not their
// class's home room. The latter only when every assignment of the subject has such rooms: the
// subject's lessons all go to its rooms.
std::map<std::string, std::vector<std::string>> FetReader::RoomsOfSubjects(const TLaneRooms& laneRooms) {
  const std::vector<TFetLane>& lanes = fLanes.Lanes();
  std::map<std::string, std::vector<std::string>> serves;
  for (const TFetLane& lane : lanes)
    if (!lane.dropped)
      if (const auto found = fRoomRules.bySubject.find(lane.fetSubject); found != fRoomRules.bySubject.end())
        AddOnce(serves[lane.subject], found->second);
  std::map<std::string, std::vector<size_t>> own;  // by subject: assignments in rooms of their own
  std::set<std::string> elsewhere;                 // subjects of which an assignment is not
  for (size_t i = 0; i < lanes.size(); ++i) {
    if (lanes[i].dropped) continue;
    const auto home = fRoomRules.homeOf.find(lanes[i].classes.front());
    const bool atHome =
        home != fRoomRules.homeOf.end() && laneRooms.rooms[i] == std::vector<std::string>{home->second};
    if (laneRooms.rooms[i].empty() || atHome) {
      if (serves.count(lanes[i].subject) == 0) elsewhere.insert(lanes[i].subject);
    } else {
      own[lanes[i].subject].push_back(i);
    }
  }
  for (const auto& [subject, assignments] : own) {
    if (elsewhere.count(subject) != 0) {
      int activities = 0;
      for (size_t i : assignments) activities += laneRooms.ruled[i];
      fReport.Add("activities' preferred rooms that are neither their subject's rooms everywhere nor their class's "
                  "home room (left out)",
                  "قاعات مفضلة لأنشطة ليست قاعات مادتها في كل الشعب ولا قاعة الشعبة الثابتة (لم تُستورد)", 0,
                  activities, fmt::format("{} {}", subject, laneRooms.rooms[assignments.front()].front()));
      continue;
    }
    for (size_t i : assignments) AddOnce(serves[subject], laneRooms.rooms[i]);
  }
  // The data check refuses a subject whose rooms cannot hold its periods in a section's week: FET
  // may have taught it elsewhere too (a rule under 100 %, a virtual room). Its rooms then stay rooms,
  // serving nothing.
  std::map<std::string, std::pair<int, int>> need;  // by subject: periods, the longest section week
  for (const TFetLane& lane : lanes) {
    if (lane.dropped) continue;
    int week = 0;
    for (const auto& [subject, periods] : fClassPeriods[static_cast<size_t>(lane.classes.front())]) week += periods;
    auto& [periods, longest] = need[lane.subject];
    periods += lane.periods;
    longest = std::max(longest, week);
  }
  for (auto it = serves.begin(); it != serves.end();) {
    const auto [periods, longest] = need[it->first];
    if (static_cast<int>(it->second.size()) * longest >= periods) {
      ++it;
      continue;
    }
    fReport.Add("subjects' preferred rooms too few for the subject's periods here (left out)",
                "قاعات مفضلة لمادة أقل من أن تتسع لحصصها هنا (لم تُستورد)", 0, 1,
                fmt::format("{}: {} rooms, {} periods", it->first, it->second.size(), periods));
    it = serves.erase(it);
  }
  return serves;
}

// In FET a class whose lessons all have rooms has no lesson while none of those rooms can be used;
// here a home room is where a lesson goes first, not a rule of the run. So the periods when the
// class's home room and the rooms of every subject of its own rooms cannot be used close the class,
// where its lessons still fit its week.
void FetReader::CloseWhereNoRoomIs(int theClass, std::set<std::pair<int, int>> cells,
                                   const std::map<std::string, std::vector<std::string>>& roomsOf,
                                   const std::map<std::string, std::set<std::pair<int, int>>>& unavailable) {
  int periods = 0;
  for (const TFetLane& lane : fLanes.Lanes()) {
    if (lane.dropped || std::find(lane.classes.begin(), lane.classes.end(), theClass) == lane.classes.end()) continue;
    periods += lane.periods;
    const auto rooms = roomsOf.find(lane.subject);
    if (rooms == roomsOf.end()) continue;
    for (const std::string& room : rooms->second) {
      const auto closed = unavailable.find(room);
      std::set<std::pair<int, int>> kept;
      if (closed != unavailable.end())
        std::set_intersection(cells.begin(), cells.end(), closed->second.begin(), closed->second.end(),
                              std::inserter(kept, kept.begin()));
      cells = std::move(kept);
    }
  }
  std::set<std::pair<int, int>> closed = ClosedCellsOf(theClass);
  const size_t before = closed.size();
  closed.insert(cells.begin(), cells.end());
  if (closed.size() == before) return;
  const int week = *fOut.book.school.dayCount * *fOut.book.school.dayLen;
  if (periods > week - static_cast<int>(closed.size())) {
    fReport.Add("times when a class's rooms cannot be used that leave it too few periods (the class stays open)",
                "أوقات لا تتاح فيها قاعات شعبة ولا تترك لها حصصاً كافية (بقيت الشعبة مفتوحة)", 0, 1,
                fSectionOf.at(theClass));
    return;
  }
  for (const auto& [day, period] : cells)
    fOut.book.closed.push_back({0, fSectionOf.at(theClass), std::to_string(day), period});
}

}  // namespace vantorel
