/*
 * Converts between 32-bit and 16-bit floats by working on their bits. `FloatToHalf` looks up a
 * rule by the float's exponent, which gives the half's exponent bits and how far to shift the
 * mantissa. `HalfToFloat` computes its result directly.
 */
#include "models/wire/half_float.h"

#include <array>
#include <bit>
#include <cmath>

namespace zubo {

namespace {

constexpr int FloatBias = 127;
constexpr int FloatMantissaBits = 23;
constexpr std::uint32_t FloatMantissaMask = (1U << FloatMantissaBits) - 1;
constexpr std::uint32_t FloatSpecialExponent = 0xFF;

constexpr int HalfBias = 15;
constexpr int HalfMantissaBits = 10;
constexpr std::uint32_t HalfMantissaMask = (1U << HalfMantissaBits) - 1;
constexpr std::uint32_t HalfSpecialExponent = 0x1F;
constexpr std::uint16_t HalfSign = 0x8000;
constexpr std::uint16_t HalfInfinity = HalfSpecialExponent << HalfMantissaBits;
constexpr int HalfMinNormalPower = 1 - HalfBias;
constexpr int HalfMinSubnormalPower = HalfMinNormalPower - HalfMantissaBits;

constexpr int DroppedBits = FloatMantissaBits - HalfMantissaBits;
// Shifting the 23-bit mantissa by 24 leaves 0, for results that are exactly zero or infinity.
constexpr int WholeMantissa = FloatMantissaBits + 1;

// For one float exponent, the half is `Base + (mantissa >> Shift)`.
struct Rule {
  int Base;
  int Shift;
};

constexpr Rule RuleFor(int power) {
  if (power < HalfMinSubnormalPower) {
    return {0, WholeMantissa};
  }
  if (power < HalfMinNormalPower) {
    // The float's implicit leading one becomes a bit of the subnormal's mantissa.
    const int below = HalfMinNormalPower - power;
    // For 2^-15, `below` is 1: the base is 512 and the shift 14, and 512 steps of 2^-24 make 2^-15
    // again.
    return {(1 << HalfMantissaBits) >> below, DroppedBits + below};
  }
  if (power <= HalfBias) {
    // For 1.0 the power is 0, so the base is 15 << 10, or 0x3C00.
    return {(power + HalfBias) << HalfMantissaBits, DroppedBits};
  }
  // Too large for a half, or already infinite or not a number, which keeps its top mantissa bits.
  return {HalfInfinity, power <= FloatBias ? WholeMantissa : DroppedBits};
}

// Indexed by the raw exponent, from 0 to 255. Entry 0 covers zero and the float's subnormals,
// which become a zero that keeps its sign.
constexpr auto Rules = [] {
  std::array<Rule, FloatSpecialExponent + 1> rules{};
  for (int exponent = 0; Rule & rule : rules) {
    rule = RuleFor(exponent++ - FloatBias);
  }
  return rules;
}();

}  // namespace

std::uint16_t FloatToHalf(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const Rule& rule = Rules[(bits >> FloatMantissaBits) & FloatSpecialExponent];
  const std::uint32_t sign = (bits >> 16) & HalfSign;
  return static_cast<std::uint16_t>(sign + rule.Base + ((bits & FloatMantissaMask) >> rule.Shift));
}

float HalfToFloat(std::uint16_t half) {
  const float sign = (half & HalfSign) != 0 ? -1.0F : 1.0F;
  const std::uint32_t exponent = (half >> HalfMantissaBits) & HalfSpecialExponent;
  const std::uint32_t mantissa = half & HalfMantissaMask;
  if (exponent == 0) {
    // Subnormals have no implicit leading one, so the mantissa simply counts steps of 2^-24.
    return sign * std::ldexp(static_cast<float>(mantissa), HalfMinSubnormalPower);
  }
  // Swaps the bias, so 15 becomes 127; the special exponent maps to its counterpart, keeping
  // infinity and NaN.
  const std::uint32_t floatExponent =
      exponent == HalfSpecialExponent ? FloatSpecialExponent : exponent + FloatBias - HalfBias;
  return std::copysign(
      std::bit_cast<float>(floatExponent << FloatMantissaBits | mantissa << DroppedBits), sign);
}

}  // namespace zubo
