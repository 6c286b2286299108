/*
 * One Mersenne Twister, built on first use and seeded from the steady clock, serves every call;
 * TRepeatableRandom saves its whole state, reseeds it with 1, and copies the saved state back when
 * it ends.
 */
#include "base/Random.h"

#include <chrono>
#include <random>

namespace vantorel {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return engine;
}

}  // namespace

void RandomizeFromClock() {
  Engine().seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SeedRandom(uint32_t seed) { Engine().seed(seed); }

TRepeatableRandom::TRepeatableRandom() : fSaved(Engine()) { Engine().seed(1); }

TRepeatableRandom::~TRepeatableRandom() { Engine() = fSaved; }

int32_t RandomBelow(int32_t limit) {
  // A limit of 0 or less would make the range 0..limit-1 empty.
  if (limit <= 0) return 0;
  std::uniform_int_distribution<int32_t> dist(0, limit - 1);
  return dist(Engine());
}

}  // namespace vantorel
