#pragma once
// A small seeded generator of our own (splitmix64): the same seed gives the same numbers with every
// compiler and standard library, which the standard engines and distributions do not promise.
#include <cstdint>

namespace vantorel {

class TSplitMix64 {
 public:
  explicit constexpr TSplitMix64(uint64_t state) : fState(state) {}

  uint64_t Next() {
    uint64_t z = (fState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t fState;
};

}  // namespace vantorel
