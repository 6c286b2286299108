#pragma once
// The one pseudo-random source outside the engine (record size fields, two stored teacher values).
// Seeded from the clock at start-up; tests seed it to get repeatable values.
#include <cstdint>
#include <random>

namespace vantorel {

void RandomizeFromClock();
void SeedRandom(uint32_t seed);
// A number from 0 to limit - 1; 0 when limit is not positive.
int32_t RandomBelow(int32_t limit);

// While it lives, the source gives the same numbers every time (from a fixed seed); afterwards it
// goes on where it was. The data set's images in memory are then equal exactly when the data are,
// although every record of a file carries a random size field.
class TRepeatableRandom {
 public:
  TRepeatableRandom();
  ~TRepeatableRandom();
  TRepeatableRandom(const TRepeatableRandom&) = delete;
  TRepeatableRandom& operator=(const TRepeatableRandom&) = delete;

 private:
  std::mt19937 fSaved;
};

}  // namespace vantorel
