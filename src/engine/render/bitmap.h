// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

using PixelSize = Vec2i;

// Eight bits a channel. Bitmaps hold straight alpha, vertices premultiplied.
struct Pixel {
  static constexpr std::uint8_t Full = 255;

  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  bool operator==(const Pixel&) const = default;
  // Channel by channel, as a shader multiplies.
  Pixel operator*(Pixel other) const {
    const auto times = [](int a, int b) { return std::uint8_t((a * b + Full / 2) / Full); };
    return {times(R, other.R), times(G, other.G), times(B, other.B), times(A, other.A)};
  }
  Pixel Premultiplied() const { return *this * Pixel{A, A, A, Full}; }
};

// Rows run from the top.
class Bitmap {
 public:
  explicit Bitmap(PixelSize size, Pixel fill = {});

  // None when the bytes are not a PNG, or claim a size that no texture can have.
  static std::optional<Bitmap> FromPng(std::string_view bytes);

  // Makes the folder if need be.
  bool Save(const std::filesystem::path& file) const;

  void Premultiply();
  // Each pixel becomes the mean of four, which is right for premultiplied ones.
  void Halve();

  PixelSize Size() const { return _size; }
  Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
  Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

  PixelSize _size;
  std::vector<Pixel> _pixels;
};

}  // namespace engine
