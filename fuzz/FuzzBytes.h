#pragma once
// The fuzzer's input read as a script of choices: which school to start from, which record to
// change and to what value. Past the end of the input every choice is 0, so any input is a script.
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
    switch (Byte() % 12) {
      case 0: return -1;
      case 1: return 0;
      case 2: return 1;
      case 3: return 2;
      case 4: return bound - 1;
      case 5: return bound;
      case 6: return bound + 1;
      case 7: return Byte();
      case 8: return -static_cast<int>(Byte()) - 2;
      case 9: return 1000;
      case 10: return std::numeric_limits<int>::max();
      default: return Byte() % (bound + 2 > 0 ? bound + 2 : 1);
    }
  }

 private:
  const uint8_t* fData;
  size_t fSize;
  size_t fPos = 0;
};

}  // namespace vantorel
