// A small seedable random generator that gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  // Takes its seed from the sequence that `SeedAll` starts.
  Random();
  explicit Random(uint64_t seed);

  // The main thread's generator.
  static Random& Shared();
  // Makes the shared generator, and every later one without a seed of its own, repeatable.
  static void SeedAll(uint64_t seed);

  uint32_t Next();
  // Excludes `max`; an empty range gives `min`.
  int Range(int min, int max);
  // Includes `max`.
  float Range(float min, float max);
  // From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();

  template <class Container>
  decltype(auto) Pick(Container& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
  }

 private:
  uint64_t _state;
};

}  // namespace engine
