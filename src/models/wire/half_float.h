// IEEE 754 half-precision numbers as the protocol makes them.
#pragma once

#include <cstdint>

namespace zubo {

// Truncates toward zero where a library would round: peers compare the bits.
std::uint16_t FloatToHalf(float value);

float HalfToFloat(std::uint16_t half);

}  // namespace zubo
