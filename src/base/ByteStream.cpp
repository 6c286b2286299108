/*
 * Turns integers and texts into a growing byte string and reads them back from a view, both low
 * byte first. Texts travel as UTF-16: the writer stores a 32-bit unit count and then each unit as
 * 16 bits. Every reader method calls Need before touching the bytes, so the position moves only
 * after a check passes. A short file raises TFileFormatError giving the byte where reading
 * stopped.
 */
#include "base/ByteStream.h"

#include "base/TextUtil.h"

namespace vantorel {

// Shifting the unsigned copy by 0, 8, 16 and 24 emits the low byte first: 0x01020304 is written as
// 04 03 02 01.
void TByteWriter::WriteInt32(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) WriteByte(static_cast<uint8_t>(u >> shift));
}

void TByteWriter::WriteInt16(int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  WriteByte(static_cast<uint8_t>(u));
  WriteByte(static_cast<uint8_t>(u >> 8));
}

void TByteWriter::WriteText(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  WriteInt32(static_cast<int32_t>(units.size()));
  for (char16_t unit : units) WriteInt16(static_cast<int16_t>(unit));
}

void TByteReader::Need(size_t count) const {
  if (count > Remaining()) {
    throw TFileFormatError("The data file ends early at byte " + std::to_string(fPos) + ".");
  }
}

uint8_t TByteReader::ReadByte() {
  Need(1);
  return static_cast<uint8_t>(fBytes[fPos++]);
}

int32_t TByteReader::ReadInt32() {
  Need(4);
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(fBytes[fPos + i])) << (8 * i);
  fPos += 4;
  return static_cast<int32_t>(u);
}

int16_t TByteReader::ReadInt16() {
  Need(2);
  const auto u =
      static_cast<uint16_t>(static_cast<uint8_t>(fBytes[fPos]) | (static_cast<uint8_t>(fBytes[fPos + 1]) << 8));
  fPos += 2;
  return static_cast<int16_t>(u);
}

std::string_view TByteReader::ReadBytes(size_t count) {
  Need(count);
  const std::string_view out = fBytes.substr(fPos, count);
  fPos += count;
  return out;
}

std::string TByteReader::ReadText() {
  const int32_t length = ReadInt32();
  // Each unit takes two bytes, so a count above half the remaining bytes cannot fit; a damaged
  // count such as 2,000,000,000 is refused here before any string is allocated.
  if (length < 0 || static_cast<size_t>(length) > Remaining() / 2) {
    throw TFileFormatError("The data file holds a text length of " + std::to_string(length) +
                           " that does not fit the file at byte " + std::to_string(fPos) + ".");
  }
  std::u16string units(static_cast<size_t>(length), u'\0');
  for (auto& unit : units) unit = static_cast<char16_t>(ReadInt16());
  return Utf16ToUtf8(units);
}

}  // namespace vantorel
