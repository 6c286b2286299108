#pragma once
// The one pseudo-random source outside the engine (record size fields, two stored teacher values).
// Seeded from the clock at start-up; tests seed it to get repeatable values.
#include <cstdint>

namespace vantorel {

void RandomizeFromClock();
void SeedRandom(uint32_t seed);
// A number from 0 to limit - 1; 0 when limit is not positive.
int32_t RandomBelow(int32_t limit);

}  // namespace vantorel
