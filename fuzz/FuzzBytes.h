#pragma once
// The fuzzer's input read as a script of choices: which school to start from, which record to
// change and to what value. Past the end of the input every choice is 0, so any input is a script.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace vantorel {

class TFuzzBytes {
 public:
  TFuzzBytes(const uint8_t* data, size_t size) : fData(data), fSize(size) {}

  bool AtEnd() const { return fPos >= fSize; }
  uint8_t Byte() { return fPos < fSize ? fData[fPos++] : 0; }
  // A position in a list of `count` (0 when the list is empty).
  int Index(int count) { return count > 0 ? Byte() % count : 0; }
  // A value around `bound` (a count, a day, a period): the edges on either side, values inside, and
  // a few that no school has.
  int Value(int bound) {
    const int64_t b = bound;
    int64_t value = 0;
    switch (Byte() % 12) {
      case 0: value = -1; break;
      case 1: value = 0; break;
      case 2: value = 1; break;
      case 3: value = 2; break;
      case 4: value = b - 1; break;
      case 5: value = b; break;
      case 6: value = b + 1; break;
      case 7: value = Byte(); break;
      case 8: value = -int64_t{Byte()} - 2; break;
      case 9: value = 1000; break;
      case 10: value = std::numeric_limits<int>::max(); break;
      default: value = b + 2 > 0 ? Byte() % (b + 2) : 0; break;
    }
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }

 private:
  const uint8_t* fData;
  size_t fSize;
  size_t fPos = 0;
};

}  // namespace vantorel
