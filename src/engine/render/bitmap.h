// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// Hears of a picture's size before any of its rows.
using SizeCheck = std::function<bool(PixelSize size)>;
// Takes a picture's rows in turn, top first, and may change each.
using RowSink = std::function<void(std::span<Pixel> row)>;

void Premultiply(std::span<Pixel> pixels);

// Rows run from the top.
class Bitmap {
 public:
  explicit Bitmap(PixelSize size, Pixel fill = {});

  // None when the bytes are not a PNG, or claim a size that no texture can have.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  // The same pixels, a row at a time, so that a large picture is never whole in memory. False
  // when the bytes are not such a PNG, or the size check refuses; some rows may have been taken
  // before damage is found.
  static bool ReadPng(std::string_view bytes, const SizeCheck& check, const RowSink& take);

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

// Builds from a picture's rows the bitmap that `Bitmap::Halve` would make of it, called some
// number of times, pixel for pixel, while it holds no more than a row for each halving.
class HalvedRows {
 public:
  HalvedRows(PixelSize size, int times);

  // Top first.
  void Add(std::span<const Pixel> row);
  // Once every row is in.
  Bitmap Take() { return std::move(_result); }

 private:
  struct Stage {
    PixelSize Size;
    std::vector<Pixel> Upper;
    std::vector<Pixel> Halved;
    int Row = 0;
  };

  void Feed(std::size_t stage, std::span<const Pixel> row);

  std::vector<Stage> _stages;
  Bitmap _result;
  std::size_t _written = 0;
};

}  // namespace engine
