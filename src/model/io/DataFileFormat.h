#pragma once
// The fixed parts of a .VTR data file: the 68-byte header, the marker and end bytes, the format
// versions whose differences the records read and write, and the helpers every record uses for
// its arrays, references and counts. The reader never trusts a number from the file: counts,
// lengths and references are checked against the file and the lists before they are used.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteStream.h"
#include "model/DataType.h"
#include "model/Globals.h"
#include "model/RecordList.h"
#include "model/ValueRanges.h"

namespace vantorel {

inline constexpr size_t kHeaderSize = 68;
inline constexpr std::string_view kFileSignature = "Vantorel";
// dtNone: the end of the records.
inline constexpr uint8_t kEndOfRecordsByte = 2;

// ---- Format versions whose layouts differ ----
// Older files are refused at their first record.
inline constexpr int32_t kOldestReadableVersion = 267;
// The layout written for the older program generation.
inline constexpr int32_t kOldGenerationVersion = 277;
// Below: subjects hold their session length in an old field, elements one more ignored value.
inline constexpr int32_t kSessionLenVersion = 269;
// Above: sessions store their length, elements InputSubjectFreq.
inline constexpr int32_t kSessionLenStoredAfter = 270;
// Above: the school record holds the section code type.
inline constexpr int32_t kSectionCodeAfter = 273;
// Below: grade codes lack their "/" and section codes are generated again.
inline constexpr int32_t kGradeCodeSlashVersion = 274;
// Above: the school's shared flag and the subjects' flags are read.
inline constexpr int32_t kFlagsAfter = 276;
// Below: elements hold an old alternate index.
inline constexpr int32_t kAlternateNdxBefore = 277;
// Above: school contact data and period defaults, grade times, teacher daily limits and the
// derived teacher states 11..14 and 16.
inline constexpr int32_t kLimitsAfter = 288;
// Above: bell schedules and the grades' references to them.
inline constexpr int32_t kBellSchedulesAfter = 294;
// Above: named rooms (with the sections whose home room each is) and the room of every session.
// Written only for a school that has rooms; any other school is written in the version before.
inline constexpr int32_t kRoomsAfter = 295;
inline constexpr int32_t kRoomsVersion = 296;
// Above: the record listing the sections without pupils. Written only for a school that has such a
// section; any other school is written as before.
inline constexpr int32_t kWithoutPupilsAfter = 296;
inline constexpr int32_t kWithoutPupilsVersion = 297;
// The newest layout this program reads.
inline constexpr int32_t kNewestDataVersion = kWithoutPupilsVersion;

// Conditions of the record layouts: W > n for writing, R > n / R < n for reading.
inline bool WrittenAbove(int32_t version) { return DataVersion > version; }
inline bool ReadAbove(int32_t version) { return FileVersion > version; }
inline bool ReadBelow(int32_t version) { return FileVersion < version; }

// The 68 header bytes, held as read so that the bytes other than signature and version go back
// into the next file unchanged.
struct TFileheader {
  std::array<uint8_t, kHeaderSize> bytes{};

  static constexpr size_t kSignatureOffset = 1;
  static constexpr size_t kVersionOffset = 12;

  bool HasSignature() const;
  int32_t version() const;
  // Sets the signature and the version, leaving the other bytes as held.
  void Prepare(int32_t version);
};

// ---- Shared field helpers ----

// A 12-entry 32-bit array, entry 0 first (limits by period or by day). Reading refuses entries
// beyond +-kMaxCount, which no setter stores and which the limit arithmetic could overflow.
void WriteCounters(TByteWriter& out, const std::array<int32_t, 12>& values);
void ReadCounters(TByteReader& in, std::array<int32_t, 12>& values);

// A fixed-size byte array as it is in memory, without a length.
template <size_t N>
void WriteBlock(TByteWriter& out, const std::array<uint8_t, N>& block) {
  out.WriteBytes(std::string_view(reinterpret_cast<const char*>(block.data()), N));
}
template <size_t N>
void ReadBlock(TByteReader& in, std::array<uint8_t, N>& block) {
  const std::string_view bytes = in.ReadBytes(N);
  for (size_t i = 0; i < N; ++i) block[i] = static_cast<uint8_t>(bytes[i]);
}

// A reference is the referenced record's list position; none is written as -1.
inline int32_t RefIndex(const tSerialNo* record) { return record != nullptr ? record->ndx() : -1; }

// Throws TFileFormatError naming what was referenced when the index is outside the list.
[[noreturn]] void RaiseBadReference(std::string_view what, int32_t index, int count);

template <class T>
T* ReadRef(TByteReader& in, const TList<T>& list, std::string_view what) {
  const int32_t index = in.ReadInt32();
  if (index < 0 || index >= list.Count()) RaiseBadReference(what, index, list.Count());
  return list[index];
}

// A count, then that many references.
template <class T>
void WriteRefs(TByteWriter& stream, const std::vector<T*>& records) {
  stream.WriteInt32(static_cast<int32_t>(records.size()));
  for (const T* record : records) stream.WriteInt32(RefIndex(record));
}

// A count of items that each take at least minBytesEach bytes of the rest of the file; a negative
// count, or one the rest of the file cannot hold, is refused before anything is allocated.
int32_t ReadCount(TByteReader& in, size_t minBytesEach, std::string_view what);

// A record listed twice is kept once, as adding it twice would.
template <class T>
void ReadRefs(TByteReader& stream, const TList<T>& list, std::string_view what, std::vector<T*>& into) {
  const int32_t count = ReadCount(stream, 4, what);
  for (int32_t i = 0; i < count; ++i) {
    T* record = ReadRef(stream, list, what);
    if (std::find(into.begin(), into.end(), record) == into.end()) into.push_back(record);
  }
}

// A stored value that must lie in [low, high]; otherwise the file is refused with the field named.
int32_t CheckRange(int32_t value, int32_t low, int32_t high, std::string_view what);

}  // namespace vantorel
