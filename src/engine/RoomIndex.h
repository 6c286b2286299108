#pragma once
// What the run's count of named rooms (RoomCount.h) reads of the rooms, gathered once instead of at
// every cell the search tries: per subject, its named rooms usable at each cell, as a set of bits
// over the room list. Rooms, the subjects they serve and their unavailable periods change only
// between passes (the windows edit them), so an index lives as long as one pass: a TRoomIndexScope
// around the pass installs it; a count asked outside a pass builds an index of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantorel {

class tSubject;

class TRoomIndex {
 public:
  using TWord = uint64_t;
  static constexpr size_t kWordBits = 64;

  // Reads the school's rooms; the cells are worked out when first asked.
  TRoomIndex();

  bool HasNamedRooms(const tSubject& subject) const;
  // The subject's named rooms that can be used at the cell: Words() words, bit r for the room at
  // position r of the room list; null when the subject has no named rooms.
  const TWord* Usable(const tSubject& subject, int day, int period);
  size_t Words() const { return fWords; }
  size_t RoomCount() const { return fRoomCount; }

 private:
  size_t Slot(const tSubject& subject) const;

  size_t fRoomCount = 0;
  size_t fWords = 1;
  // Per subject, by its position: the positions of the rooms that serve it; the usable sets of its
  // cells, and which of them are worked out (both sized when the subject is first asked about).
  std::vector<std::vector<size_t>> fServedBy;
  std::vector<std::vector<TWord>> fUsable;
  std::vector<std::vector<uint8_t>> fKnown;
};

// Installs an index for the length of a pass, unless one is installed already (passes nest: the
// outer one's index serves).
class TRoomIndexScope {
 public:
  TRoomIndexScope();
  ~TRoomIndexScope();
  TRoomIndexScope(const TRoomIndexScope&) = delete;
  TRoomIndexScope& operator=(const TRoomIndexScope&) = delete;

 private:
  std::unique_ptr<TRoomIndex> fIndex;  // null when an outer scope's index serves
};

// The index of the pass that runs; null outside a pass.
TRoomIndex* PassRoomIndex();

}  // namespace vantorel
