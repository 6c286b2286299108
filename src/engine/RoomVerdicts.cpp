#include "engine/RoomVerdicts.h"

#include <string>
#include <vector>

#include "engine/RoomBook.h"
#include "engine/Placement.h"
#include "engine/RoomNeeds.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

// The rooms as they stand, read into a book; booking a lesson into its own room changes nothing.
TRoomBook CurrentBook() {
  TRoomBook book(SchoolData());
  for (tHour* hour : SchoolData().Hours()) {
    if (hour->done() && hour->Room() != nullptr && book.FreeFor(*hour->Room(), *hour))
      book.Book(*hour->Room(), *hour, hour->RoomByHand());
  }
  return book;
}

// What keeps the room from the block of `length` periods from (day, period); empty when free.
std::string TakenBy(const TRoomBook& book, const tRoom& room, int day, int period, int length) {
  if (!room.AvailableOver(day, period, length)) return "«" + room.name() + "» غير متاحة";
  for (int p = period; p < period + length && p <= kMaxPeriods; ++p) {
    if (const tHour* holder = book.At(room, day, p))
      return "«" + room.name() + "» فيها «" + holder->SubjectName() + "» للشعبة " + LessonSectionCodes(*holder);
  }
  return {};
}

}  // namespace

void AddRoomWarnings(const tElement& element, TWhyNotHere& week) {
  if (week.Empty() || !SchoolData().HasRooms()) return;
  const tHour* session = nullptr;
  for (const tHour* hour : element.MyHours()) {
    if (!hour->done()) {
      session = hour;
      break;
    }
  }
  if (session == nullptr) return;
  const TRoomNeed need = TRoomNeeds(SchoolData()).Of(*session);
  if (need.kind == TRoomNeedKind::None) return;
  const TRoomBook book = CurrentBook();
  for (int d = 1; d <= week.days; ++d) {
    for (int p = 1; p <= week.periods; ++p) {
      TCellVerdict& cell = week.cells[static_cast<size_t>((d - 1) * week.periods + (p - 1))];
      // A cell the run's own count of rooms refuses names its rooms too; other refusals are not
      // about rooms.
      if (!cell.placeable && cell.text.find(placement_text::kNoRoom) == std::string::npos) continue;
      std::string taken;
      bool anyFree = false;
      for (const std::vector<tRoom*>* group : {&need.rooms, &need.fallback}) {
        for (const tRoom* room : *group) {
          const std::string why = TakenBy(book, *room, d, p, session->SessionLen());
          if (why.empty()) anyFree = true;
          taken += (taken.empty() ? "" : "، ") + why;
        }
      }
      if (anyFree) continue;
      if (!cell.text.empty()) cell.text += "\n";
      cell.text += "لا قاعة للدرس هنا: " + taken + ".";
    }
  }
}

}  // namespace vantorel
