// Random numbers in steps of a millionth, with both ends of the range included.
#pragma once

#include "foundation/prelude.h"

namespace zubo::RandomExtension {

inline constexpr int Steps = 1'000'000;

// From 0 to 1.
inline float Value(Random& random) {
  return static_cast<float>(random.Range(0, Steps + 1)) / Steps;
}

// From -1 to 1.
inline float SignedValue(Random& random) {
  return static_cast<float>(random.Range(-Steps, Steps + 1)) / Steps;
}

}  // namespace zubo::RandomExtension
