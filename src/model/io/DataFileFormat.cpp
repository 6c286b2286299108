/*
 * Reads and writes the header's signature and version in place. It also supplies the checks that
 * refuse bad numbers from a file by throwing TFileFormatError with the field named. The signature
 * is copied without a terminator.
 */
#include "model/io/DataFileFormat.h"

#include <cstring>

namespace vantorel {

bool TFileheader::HasSignature() const {
  return std::memcmp(bytes.data() + kSignatureOffset, kFileSignature.data(), kFileSignature.size()) == 0;
}

int32_t TFileheader::version() const {
  uint32_t u = 0;
  // The version is stored least significant byte first; casting back to int32_t turns a set top
  // bit into a negative version.
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[kVersionOffset + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

void TFileheader::Prepare(int32_t version) {
  std::memcpy(bytes.data() + kSignatureOffset, kFileSignature.data(), kFileSignature.size());
  const auto u = static_cast<uint32_t>(version);
  for (size_t i = 0; i < 4; ++i) bytes[kVersionOffset + i] = static_cast<uint8_t>(u >> (8 * i));
}

void WriteCounters(TByteWriter& out, const std::array<int32_t, 12>& values) {
  for (int32_t value : values) out.WriteInt32(value);
}

void ReadCounters(TByteReader& in, std::array<int32_t, 12>& values) {
  for (int32_t& value : values) value = CheckRange(in.ReadInt32(), -kMaxCount, kMaxCount, "a limit of");
}

void RaiseBadReference(std::string_view what, int32_t index, int count) {
  throw TFileFormatError("The data file refers to " + std::string(what) + " number " + std::to_string(index) +
                         ", but only " + std::to_string(count) + " are stored before it.");
}

int32_t ReadCount(TByteReader& in, size_t minBytesEach, std::string_view what) {
  const size_t at = in.Position();
  const int32_t count = in.ReadInt32();
  // Dividing the bytes left by the minimum size bounds the count: with 40 bytes left at 4 each, 11
  // is refused. A minimum of 0 is treated as 1 to avoid dividing by zero.
  if (count < 0 || static_cast<size_t>(count) > in.Remaining() / (minBytesEach == 0 ? 1 : minBytesEach)) {
    throw TFileFormatError("The data file holds a count of " + std::to_string(count) + " " + std::string(what) +
                           " that does not fit the file at byte " + std::to_string(at) + ".");
  }
  return count;
}

int32_t CheckRange(int32_t value, int32_t low, int32_t high, std::string_view what) {
  if (value < low || value > high) {
    throw TFileFormatError("The data file holds " + std::string(what) + " " + std::to_string(value) + ", outside " +
                           std::to_string(low) + " to " + std::to_string(high) + ".");
  }
  return value;
}

}  // namespace vantorel
