#include "engine/RoomPlacement.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/RoomBook.h"
#include "engine/RoomNeeds.h"
#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

int sOpenChanges = 0;

// The grid holds, just before or just after the lesson, another lesson in the room.
bool HeldNextTo(const tTimeTable& grid, const tHour& hour, const tRoom* room) {
  for (const int p : {hour.Lesson() - 1, hour.LastPeriod() + 1}) {
    if (p < 1 || p > kMaxPeriods) continue;
    const tHour* next = grid.GetSessionTbl(hour.Day(), p);
    if (next != nullptr && next != &hour && next->Room() == room) return true;
  }
  return false;
}

bool TeacherNextTo(const tHour& hour, const tRoom* room) {
  const tElement& element = *hour.Element();
  for (int i = 0; i < element.UpTeacherCount(); ++i) {
    const tTeacher* teacher = element.GetUpTeacher(i);
    if (teacher != nullptr && HeldNextTo(*teacher, hour, room)) return true;
  }
  return false;
}

bool SectionNextTo(const tHour& hour, const tRoom* room) {
  for (const tSection* section : hour.Element()->UpSections()) {
    if (HeldNextTo(*section, hour, room)) return true;
  }
  return false;
}

// Another placed lesson of the same assignment is in the room: a section keeps its laboratory.
bool AssignmentIn(const tHour& hour, const tRoom* room) {
  for (const tHour* other : hour.Element()->MyHours()) {
    if (other != &hour && other->done() && other->Room() == room) return true;
  }
  return false;
}

bool Contains(const std::vector<tRoom*>& rooms, const tRoom* room) {
  return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

std::string HandRoomWhy(const tHour& hour, const TRoomBook& book) {
  const tRoom& room = *hour.Room();
  std::string why = "لم تبق القاعة «" + room.name() + "» المختارة باليد للشعبة " + LessonPlaceText(hour) + ": ";
  const std::vector<tHour*> holders = book.HoldersDuring(room, hour);
  if (!holders.empty()) {
    why += "فيها درس للشعبة " + LessonPlaceText(*holders.front());
  } else {
    why += "غير متاحة";
  }
  return why + ".";
}

class TRoomPlacer {
 public:
  TRoomPlacer(TDataList& data, TRoomPlacementMode mode)
      : fData(data), fNeeds(data), fBook(data), fMode(mode), fIsHome(static_cast<size_t>(data.RoomsCount()), false) {
    for (const tSection* section : data.Sections()) {
      if (section->HomeRoom() != nullptr) fIsHome[static_cast<size_t>(section->HomeRoom()->ndx())] = true;
    }
  }

  TRoomPlacementResult Run() {
    const int count = fData.HourCount();
    std::vector<tRoom*> before(static_cast<size_t>(count));
    fNeed.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      tHour& hour = *fData.GetHour(i);
      before[static_cast<size_t>(i)] = hour.Room();
      if (hour.done()) fNeed[static_cast<size_t>(i)] = fNeeds.Of(hour);
    }
    TakeOverCurrentRooms();
    PlaceInOwnRooms(TRoomNeedKind::HomeRoom);
    PlaceSubjectLessons();
    PlaceHomeLessonsElsewhere();

    CountAndExplain(before);
    return std::move(fResult);
  }

  // Books every lesson's present room where it still fits, and counts and explains without
  // changing anything; used to read the rooms as they stand.
  TRoomPlacementResult Read() {
    fNeed.resize(static_cast<size_t>(fData.HourCount()));
    for (tHour* hour : fData.Hours()) {
      if (!hour->done()) continue;
      fNeed[static_cast<size_t>(hour->ndx())] = fNeeds.Of(*hour);
      if (hour->Room() != nullptr && fBook.FreeFor(*hour->Room(), *hour)) {
        fBook.Book(*hour->Room(), *hour, hour->RoomByHand());
      }
    }
    CountAndExplain({});
    return std::move(fResult);
  }

 private:
  // `before`: each session's room before the placement, or nothing when nothing was placed.
  void CountAndExplain(const std::vector<tRoom*>& before) {
    for (tHour* hour : fData.Hours()) {
      const auto at = static_cast<size_t>(hour->ndx());
      if (at < before.size() && hour->Room() != before[at]) ++fResult.changed;
      if (!hour->done() || !Needs(*hour)) continue;
      ++fResult.needing;
      if (hour->Room() != nullptr) {
        ++fResult.placed;
      } else {
        fResult.without.push_back({hour, NoRoomWhy(*hour, NeedOf(*hour), fBook)});
      }
    }
  }

  const TRoomNeed& NeedOf(const tHour& hour) const { return fNeed[static_cast<size_t>(hour.ndx())]; }
  bool Needs(const tHour& hour) const { return NeedOf(hour).kind != TRoomNeedKind::None || hour.Room() != nullptr; }

  // Hand-set rooms first, in session order; then, when the present rooms are kept, the rooms the
  // lessons are in where those are still rooms they may take. Every other room is let go.
  void TakeOverCurrentRooms() {
    for (tHour* hour : fData.Hours()) {
      if (hour->RoomByHand()) continue;
      const bool keep = fMode == TRoomPlacementMode::KeepCurrent && hour->done() && hour->Room() != nullptr &&
                        (Contains(NeedOf(*hour).rooms, hour->Room()) || Contains(NeedOf(*hour).fallback, hour->Room()));
      if (!keep) hour->SetRoom(nullptr, false);
    }
    for (tHour* hour : fData.Hours()) {
      if (!hour->done() || !hour->RoomByHand()) continue;
      if (fBook.FreeFor(*hour->Room(), *hour)) {
        fBook.Book(*hour->Room(), *hour, true);
      } else {
        fResult.handRoomsReleased.push_back({hour, HandRoomWhy(*hour, fBook)});
        hour->SetRoom(nullptr, false);
      }
    }
    for (tHour* hour : fData.Hours()) {
      if (!hour->done() || hour->RoomByHand() || hour->Room() == nullptr) continue;
      if (fBook.FreeFor(*hour->Room(), *hour)) {
        fBook.Book(*hour->Room(), *hour, false);
      } else {
        hour->SetRoom(nullptr, false);
      }
    }
  }

  // Lessons of the kind go to the first of their own rooms that is free.
  void PlaceInOwnRooms(TRoomNeedKind kind) {
    for (tHour* hour : fData.Hours()) {
      if (!hour->done() || hour->Room() != nullptr || NeedOf(*hour).kind != kind) continue;
      for (tRoom* room : NeedOf(*hour).rooms) {
        if (!fBook.FreeFor(*room, *hour)) continue;
        fBook.Book(*room, *hour, false);
        break;
      }
    }
  }

  // The lessons with the fewest rooms to choose from go first; a lesson that finds its rooms taken
  // may move the lessons out of one of them into other rooms those can take, in a chain.
  void PlaceSubjectLessons() {
    std::vector<tHour*> lessons;
    for (tHour* hour : fData.Hours()) {
      if (hour->done() && hour->Room() == nullptr && NeedOf(*hour).kind == TRoomNeedKind::SubjectRooms) {
        lessons.push_back(hour);
      }
    }
    std::stable_sort(lessons.begin(), lessons.end(), [this](const tHour* a, const tHour* b) {
      return NeedOf(*a).rooms.size() < NeedOf(*b).rooms.size();
    });
    for (tHour* hour : lessons) {
      if (tRoom* room = Best(*hour, NeedOf(*hour).rooms, nullptr)) {
        fBook.Book(*room, *hour, false);
      } else {
        MakeRoom(*hour);
      }
    }
  }

  void PlaceHomeLessonsElsewhere() {
    for (tHour* hour : fData.Hours()) {
      if (!hour->done() || hour->Room() != nullptr || NeedOf(*hour).kind != TRoomNeedKind::HomeRoom) continue;
      if (tRoom* room = Best(*hour, NeedOf(*hour).fallback, nullptr)) fBook.Book(*room, *hour, false);
    }
  }

  // The free room among the candidates (other than `excluded`) that changes least: where a teacher
  // of the lesson is just before or after it, then where its assignment's other lessons are, then
  // where its sections are just before or after it, then a room that is nobody's home room, then
  // the first in the list.
  tRoom* Best(const tHour& hour, const std::vector<tRoom*>& candidates, const tRoom* excluded) const {
    tRoom* best = nullptr;
    std::array<size_t, 5> bestKey{};
    for (size_t i = 0; i < candidates.size(); ++i) {
      tRoom* room = candidates[i];
      if (room == excluded || !fBook.FreeFor(*room, hour)) continue;
      const std::array<size_t, 5> key{TeacherNextTo(hour, room) ? 0u : 1u, AssignmentIn(hour, room) ? 0u : 1u,
                                      SectionNextTo(hour, room) ? 0u : 1u,
                                      fIsHome[static_cast<size_t>(room->ndx())] ? 1u : 0u, i};
      if (best == nullptr || key < bestKey) {
        best = room;
        bestKey = key;
      }
    }
    return best;
  }

  // A booking made while looking for a room, and the room the lesson had before it (or none).
  struct TBooking {
    tHour* hour;
    tRoom* before;
  };

  // Takes back the bookings after `mark`, the last first.
  void Undo(std::vector<TBooking>& journal, size_t mark) {
    while (journal.size() > mark) {
      const TBooking booking = journal.back();
      journal.pop_back();
      fBook.Release(*booking.hour);
      if (booking.before != nullptr) fBook.Book(*booking.before, *booking.hour, false);
    }
  }

  // The rooms the lesson may take, its own first.
  std::vector<tRoom*> Candidates(const tHour& hour) const {
    std::vector<tRoom*> rooms = NeedOf(hour).rooms;
    rooms.insert(rooms.end(), NeedOf(hour).fallback.begin(), NeedOf(hour).fallback.end());
    return rooms;
  }

  // Finds the lesson a room among the candidates: a free one, else one whose lessons then can move
  // on to other rooms of theirs, in a chain of at most `depth` moves (an augmenting path). Each room
  // is tried once per search; rooms set by hand are not moved. On failure nothing has changed.
  bool Reach(tHour& hour, const std::vector<tRoom*>& candidates, std::vector<bool>& visited, int depth,
             std::vector<TBooking>& journal) {
    if (tRoom* room = Best(hour, candidates, nullptr)) {
      journal.push_back({&hour, hour.Room()});
      fBook.Book(*room, hour, false);
      return true;
    }
    if (depth == 0) return false;
    for (tRoom* room : candidates) {
      const auto at = static_cast<size_t>(room->ndx());
      if (visited[at] || !room->AvailableOver(hour.Day(), hour.Lesson(), hour.SessionLen())) continue;
      const std::vector<tHour*> holders = fBook.HoldersDuring(*room, hour);
      if (holders.empty() || std::any_of(holders.begin(), holders.end(), [](const tHour* h) { return h->RoomByHand(); }))
        continue;
      visited[at] = true;
      const size_t mark = journal.size();
      for (tHour* holder : holders) {
        journal.push_back({holder, room});
        fBook.Release(*holder);
      }
      journal.push_back({&hour, hour.Room()});
      fBook.Book(*room, hour, false);
      bool moved = true;
      for (tHour* holder : holders) moved = moved && Reach(*holder, Candidates(*holder), visited, depth - 1, journal);
      if (moved) return true;
      Undo(journal, mark);
    }
    return false;
  }

  // Frees one of the lesson's rooms by moving the lessons it holds then on to other rooms. Answers
  // whether the lesson got a room.
  bool MakeRoom(tHour& hour) {
    std::vector<bool> visited(static_cast<size_t>(fData.RoomsCount()), false);
    std::vector<TBooking> journal;
    return Reach(hour, NeedOf(hour).rooms, visited, kLongestChain, journal);
  }

  // Moves in a chain that frees a room: enough for a laboratory shared by three subjects.
  static constexpr int kLongestChain = 6;

  TDataList& fData;
  TRoomNeeds fNeeds;
  TRoomBook fBook;
  TRoomPlacementMode fMode;
  std::vector<bool> fIsHome;     // by the room's position
  std::vector<TRoomNeed> fNeed;  // by the session's position; placed sessions only
  TRoomPlacementResult fResult;
};

}  // namespace

TRoomPlacementResult PlaceRooms(TRoomPlacementMode mode) {
  TDataManipulation& data = SchoolData();
  if (!data.HasRooms()) return {};
  return TRoomPlacer(data, mode).Run();
}

TRoomPlacementResult RoomsAsTheyStand() {
  TDataManipulation& data = SchoolData();
  if (!data.HasRooms()) return {};
  return TRoomPlacer(data, TRoomPlacementMode::KeepCurrent).Read();
}

TRoomsAfterChange::TRoomsAfterChange(TRoomPlacementMode mode)
    : fMode(mode), fExceptionsAtStart(std::uncaught_exceptions()) {
  ++sOpenChanges;
}

TRoomsAfterChange::~TRoomsAfterChange() noexcept(false) {
  --sOpenChanges;
  if (sOpenChanges > 0 || std::uncaught_exceptions() != fExceptionsAtStart) return;
  PlaceRooms(fMode);
}

}  // namespace vantorel
