#pragma once
// Which rooms a lesson belongs in. A lesson whose subject has rooms of its own takes one of them and
// no other. Any other lesson goes to its section's home room (for a lesson of several sections
// together, to one of their home rooms) and, when that is taken, to a room that serves no subject,
// spare rooms first; a lesson whose sections have no home room needs no room.
#include <vector>

namespace vantorel {

class TDataList;
class tHour;
class tRoom;

enum class TRoomNeedKind { None, SubjectRooms, HomeRoom };

struct TRoomNeed {
  TRoomNeedKind kind = TRoomNeedKind::None;
  // Where the lesson belongs, in the order they are tried.
  std::vector<tRoom*> rooms;
  // Where a home-room lesson may go when those are taken.
  std::vector<tRoom*> fallback;
};

class TRoomNeeds {
 public:
  // Reads the rooms once; the data set's rooms and home rooms must not change while it is used.
  explicit TRoomNeeds(const TDataList& data);
  TRoomNeed Of(const tHour& hour) const;

 private:
  std::vector<std::vector<tRoom*>> fBySubject;  // by the subject's position
  std::vector<tRoom*> fSpare;                   // no subject, nobody's home room
  std::vector<tRoom*> fGeneral;                 // no subject, some section's home room
};

}  // namespace vantorel
