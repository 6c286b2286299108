/*
 * For each subject, gathers once the positions of the rooms that serve it, then works out lazily,
 * per cell, a bit set of those rooms that are not unavailable there. Usable sizes a subject's
 * storage on the subject's first question and fills a cell on that cell's first question; later
 * calls only return the cached bits. One global pointer holds the installed index, and only the
 * outermost TRoomIndexScope creates and clears it.
 */
#include "engine/RoomIndex.h"

#include <algorithm>
#include <string>

#include "base/InternalError.h"
#include "model/DataManipulation.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Subject.h"
#include "model/TimeTable.h"

namespace vantorel {
namespace {

TRoomIndex* Installed = nullptr;

constexpr size_t kCells = static_cast<size_t>(kMaxDays) * kMaxPeriods;

size_t CellOf(int day, int period) {
  // An out-of-range cell raises an error instead of reading outside the bit storage.
  if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) {
    RaiseInternal("Programming error in TRoomIndex: cell " + std::to_string(day) + "," + std::to_string(period) +
                  " is outside the week.");
  }
  return static_cast<size_t>(day - 1) * kMaxPeriods + static_cast<size_t>(period - 1);
}

}  // namespace

TRoomIndex::TRoomIndex() {
  TDataManipulation& data = SchoolData();
  fRoomCount = static_cast<size_t>(data.Rooms().Count());
  // Words are rounded up, with at least one even when there are no rooms: 64 rooms take 1 word, 65
  // take 2.
  fWords = std::max<size_t>(1, (fRoomCount + kWordBits - 1) / kWordBits);
  const size_t subjects = static_cast<size_t>(data.SubjectCount());
  fServedBy.resize(subjects);
  fUsable.resize(subjects);
  fKnown.resize(subjects);
  size_t position = 0;
  for (const tRoom* room : data.Rooms()) {
    // Positions follow the room list's order, the same order Usable relies on when it reads
    // rooms[r].
    for (const tSubject* subject : room->Subjects()) fServedBy[Slot(*subject)].push_back(position);
    ++position;
  }
}

size_t TRoomIndex::Slot(const tSubject& subject) const {
  const size_t slot = static_cast<size_t>(subject.ndx());
  // A subject added after the index was made: the index outlived its pass.
  if (slot >= fServedBy.size()) RaiseInternal("Programming error in TRoomIndex: a subject it does not know.");
  return slot;
}

bool TRoomIndex::HasNamedRooms(const tSubject& subject) const { return !fServedBy[Slot(subject)].empty(); }

const TRoomIndex::TWord* TRoomIndex::Usable(const tSubject& subject, int day, int period) {
  const size_t slot = Slot(subject);
  // A subject without named rooms returns null before anything is allocated, and before the cell
  // is checked.
  if (fServedBy[slot].empty()) return nullptr;
  const size_t cell = CellOf(day, period);
  std::vector<TWord>& usable = fUsable[slot];
  std::vector<uint8_t>& known = fKnown[slot];
  // The storage of kCells*fWords words is allocated only when the subject is first asked about.
  if (known.empty()) {
    usable.assign(kCells * fWords, 0);
    known.assign(kCells, 0);
  }
  TWord* bits = usable.data() + cell * fWords;
  // Once a cell is filled, it is never recomputed, so room availability must not change while the
  // index lives.
  if (known[cell] == 0) {
    const TList<tRoom>& rooms = SchoolData().Rooms();
    for (const size_t r : fServedBy[slot]) {
      if (!rooms[static_cast<int>(r)]->Unavailable(day, period)) bits[r / kWordBits] |= TWord{1} << (r % kWordBits);
    }
    known[cell] = 1;
  }
  return bits;
}

TRoomIndexScope::TRoomIndexScope() {
  // A nested scope leaves fIndex null, so its destructor does not clear the outer scope's pointer.
  if (Installed != nullptr) return;
  fIndex = std::make_unique<TRoomIndex>();
  Installed = fIndex.get();
}

TRoomIndexScope::~TRoomIndexScope() {
  if (fIndex != nullptr) Installed = nullptr;
}

TRoomIndex* PassRoomIndex() { return Installed; }

}  // namespace vantorel
