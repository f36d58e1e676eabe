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
  std::span<Pixel> Row(int y) { return Pixels().subspan(Index(0, y), _size.x); }
  std::span<const Pixel> Row(int y) const { return Pixels().subspan(Index(0, y), _size.x); }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

  PixelSize _size;
  std::vector<Pixel> _pixels;
};

// Makes from a picture's rows, top first, the rows of the levels that halving it again and again
// gives, pixel for pixel as `Bitmap::Halve` makes them, while it holds no more than a row for
// each halving. Each level's rows go to the sink from the finest that is asked for.
class LevelRows {
 public:
  // A level's rows come in order, from 0.
  using Sink = std::function<void(int level, int y, std::span<const Pixel> row)>;

  LevelRows(PixelSize size, int finest, int coarsest, Sink sink);

  void Add(std::span<const Pixel> row) { Feed(0, row); }
  // Halved `level` times.
  static PixelSize SizeOf(PixelSize size, int level);

 private:
  struct Stage {
    PixelSize Size;
    std::vector<Pixel> Upper;
    std::vector<Pixel> Halved;
    int Row = 0;
  };

  void Feed(int level, std::span<const Pixel> row);

  std::vector<Stage> _stages;
  int _finest;
  int _lastRow = 0;
  Sink _sink;
};

}  // namespace engine
