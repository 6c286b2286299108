/*
 * Keeps, per room, a week of cells that each point to the lesson holding that period, and keeps
 * them in step with each lesson's own room. Book fills a lesson's block only after FreeFor accepts
 * it, then sets the lesson's room. Release clears the cells and unsets the room. ClearCellsOf
 * finds the old cells through the lesson's current room, so a booked lesson's room should change
 * only through Book or Release. The texts at the end explain why a lesson has no room, using
 * HoldersDuring to name what occupies each candidate room.
 */
#include "engine/RoomBook.h"

#include "base/InternalError.h"
#include "base/Utils.h"
#include "engine/RoomNeeds.h"
#include "model/DataList.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

// Cells run day after day, kMaxPeriods slots per day, with 1-based day and period; for example,
// with kMaxPeriods 8, day 2 period 3 gives 1*8+2 = 10.
int Cell(int day, int period) { return (day - 1) * kMaxPeriods + (period - 1); }

std::string SubjectText(const tHour& hour) {
  const tSubject* subject = hour.Element()->subject();
  return subject != nullptr ? subject->name() : std::string();
}

std::string PeriodsText(const tHour& hour) {
  // A session of length 1 or less names only its first period; a longer one names the range from
  // Lesson to LastPeriod.
  if (hour.SessionLen() <= 1) return "الحصة " + std::to_string(hour.Lesson());
  return "الحصص " + std::to_string(hour.Lesson()) + "-" + std::to_string(hour.LastPeriod());
}

}  // namespace

// There is one cell array per room, sized by the data's room count and reached by the room's ndx;
// every cell starts empty.
TRoomBook::TRoomBook(const TDataList& data) : fCells(static_cast<size_t>(data.RoomsCount())) {
  for (TCells& cells : fCells) cells.fill(nullptr);
}

// at() throws for a room whose position is past the count taken at construction, such as a room
// added after the book was made.
TRoomBook::TCells& TRoomBook::CellsOf(const tRoom& room) { return fCells.at(static_cast<size_t>(room.ndx())); }
const TRoomBook::TCells& TRoomBook::CellsOf(const tRoom& room) const {
  return fCells.at(static_cast<size_t>(room.ndx()));
}

tHour* TRoomBook::At(const tRoom& room, int day, int period) const { return CellsOf(room)[Cell(day, period)]; }

bool TRoomBook::FreeFor(const tRoom& room, const tHour& hour) const {
  // Each period of the block must be empty or already held by this same lesson, so booking a
  // lesson again into its own room passes.
  if (!room.AvailableOver(hour.Day(), hour.Lesson(), hour.SessionLen())) return false;
  for (int p = hour.Lesson(); p <= hour.LastPeriod(); ++p) {
    const tHour* holder = At(room, hour.Day(), p);
    if (holder != nullptr && holder != &hour) return false;
  }
  return true;
}

std::vector<tHour*> TRoomBook::HoldersDuring(const tRoom& room, const tHour& hour) const {
  std::vector<tHour*> holders;
  // The extra bound stops a block that runs past the last period from reading beyond the cells.
  // Neighbouring periods held by one lesson give one entry, so a lesson in periods 3-4 is reported
  // once.
  for (int p = hour.Lesson(); p <= hour.LastPeriod() && p <= kMaxPeriods; ++p) {
    tHour* holder = At(room, hour.Day(), p);
    if (holder != nullptr && holder != &hour && (holders.empty() || holders.back() != holder)) {
      holders.push_back(holder);
    }
  }
  return holders;
}

void TRoomBook::Book(tRoom& room, tHour& hour, bool byHand) {
  if (!FreeFor(room, hour)) RaiseInternal("Programming error in TRoomBook.Book: the room is not free.");
  // This has to run before the room is overwritten, because it finds the old cells through the
  // lesson's previous room; without it a moved lesson would leave stale cells behind.
  ClearCellsOf(hour);
  TCells& cells = CellsOf(room);
  for (int p = hour.Lesson(); p <= hour.LastPeriod(); ++p) cells[Cell(hour.Day(), p)] = &hour;
  hour.SetRoom(&room, byHand);  // marks nothing when the lesson keeps its room
}

void TRoomBook::Release(tHour& hour) {
  ClearCellsOf(hour);
  hour.SetRoom(nullptr, false);
}

void TRoomBook::ClearCellsOf(const tHour& hour) {
  if (hour.Room() == nullptr) return;
  // It scans every cell of the old room, not just the block, so the cells are found even if the
  // lesson's day or periods changed after booking.
  for (tHour*& cell : CellsOf(*hour.Room())) {
    if (cell == &hour) cell = nullptr;
  }
}

std::string LessonPlaceText(const tHour& hour) {
  return LessonSectionCodes(hour) + " يوم " + WeekdayName(hour.Day(), SchoolData().FirstDay()) + " " + PeriodsText(hour);
}

std::string NoRoomWhy(const tHour& hour, const TRoomNeed& need, const TRoomBook& book) {
  std::string why = "لا قاعة لدرس «" + SubjectText(hour) + "» للشعبة " + LessonPlaceText(hour) + ": ";
  bool first = true;
  bool allHeldByLessons = true;
  // The lesson's own rooms come first, then the fallback rooms. An available room that holds
  // nothing is named with nothing after it.
  for (const std::vector<tRoom*>* group : {&need.rooms, &need.fallback}) {
    for (const tRoom* room : *group) {
      if (!first) why += "، ";
      first = false;
      why += "«" + room->name() + "» ";
      const std::vector<tHour*> holders = book.HoldersDuring(*room, hour);
      if (!room->AvailableOver(hour.Day(), hour.Lesson(), hour.SessionLen())) {
        why += "غير متاحة";
        allHeldByLessons = false;
      } else if (!holders.empty()) {
        why += "فيها «" + SubjectText(*holders.front()) + "» للشعبة " + LessonSectionCodes(*holders.front());
      }
    }
  }
  why += ".";
  // The closing remark is added only for subject rooms, and only when none of the candidates was
  // unavailable, so every obstacle was another lesson.
  if (need.kind == TRoomNeedKind::SubjectRooms && allHeldByLessons) {
    why += " قاعات «" + SubjectText(hour) + "» أقل من دروسها في هذا الوقت.";
  }
  return why;
}

}  // namespace vantorel
