// A colour with straight alpha and channels from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Nothing here limits the channels: arithmetic may take them outside 0 to 1, and ToHex clamps them
// on output.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  // A byte of 255 becomes 1 and 51 becomes 0.2.
  static constexpr Color Bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // The conversion to uint8_t keeps the low 8 bits: for 0xFF8040, rgb >> 8 is 0xFF80, which
    // leaves 0x80.
    return Bytes(rgb >> 16, rgb >> 8, rgb).WithAlpha(alpha);
  }
  // From "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
  static std::optional<Color> Parse(std::string_view text);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Transparent black, not transparent white.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // "RRGGBBAA".
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  // These work channel by channel, alpha included, so White() + White() has an alpha of 2.
  constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
  constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
  constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
  // Scales alpha too; use WithAlpha afterwards to keep the opacity.
  constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
  // Compares the floats exactly, without tolerance.
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace engine
