#pragma once
// Little-endian byte streams for the data file. The reader is bounds-checked: reading past the end
// throws TFileFormatError instead of reading memory that is not there.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantorel {

// A damaged, truncated or foreign data file; the text is meant for the person.
class TFileFormatError : public std::runtime_error {
 public:
  explicit TFileFormatError(const std::string& text) : std::runtime_error(text) {}
};

class TByteWriter {
 public:
  void WriteByte(uint8_t value) { fBytes += static_cast<char>(value); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt32(int32_t value);
  void WriteInt16(int16_t value);
  void WriteBytes(std::string_view bytes) { fBytes.append(bytes); }
  // A text as a 32-bit count of UTF-16 code units followed by the units, little-endian.
  void WriteText(std::string_view utf8);

  const std::string& Bytes() const { return fBytes; }
  size_t Size() const { return fBytes.size(); }

 private:
  std::string fBytes;
};

class TByteReader {
 public:
  explicit TByteReader(std::string_view bytes) : fBytes(bytes) {}

  uint8_t ReadByte();
  bool ReadBool() { return ReadByte() != 0; }
  int32_t ReadInt32();
  int16_t ReadInt16();
  std::string_view ReadBytes(size_t count);
  std::string ReadText();

  size_t Position() const { return fPos; }
  size_t Remaining() const { return fBytes.size() - fPos; }
  bool AtEnd() const { return fPos >= fBytes.size(); }

 private:
  void Need(size_t count) const;

  std::string_view fBytes;
  size_t fPos = 0;
};

}  // namespace vantorel
