#pragma once
// What the rooms window refuses, found before anything changes: a room without a name, a name or
// short code another room already has (a room is found by either), and home sections that would
// meet in their shared room at the same time. Each answer is the text that says what to fix, empty
// when the entry is acceptable.
#include <string>
#include <vector>

namespace vantorel {

class TDataList;
class tSection;

struct TRoomNameRefusal {
  std::string text;
  bool aboutCode = false;  // the short code is what to change, not the name
};

// The room at list position `record` (-1 for a new one) would be called `name` with `code`.
TRoomNameRefusal RoomNameRefusal(const TDataList& data, const std::string& name, const std::string& code, int record);

// Two of the sections are open at the same period of the week, so one room cannot be home to
// both: names them and the first such period. Sections kept apart by their closed periods (the
// morning and afternoon shifts) may share it.
std::string SharedHomeRoomRefusal(const std::vector<const tSection*>& sections);

}  // namespace vantorel
