#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Far = 1e12f;

// Felzenszwalb and Huttenlocher: along a line, the squared distance is the lower envelope of the
// parabolas (x - q)^2 + f(q), which one sweep finds. Columns and then rows give the plane's.
// A line whose heights lie within half of one another stays as it is: every other parabola is at
// least one higher at a point than its own there. Most lines of a glyph's margins are such.
class SquaredDistances {
 public:
  explicit SquaredDistances(int longest) : _heights(longest), _apexes(longest), _starts(longest) {}

  void Spread(std::vector<float>& grid, PixelSize size) {
    for (int x = 0; x < size.x; ++x) SpreadLine(&grid[x], size.x, size.y);
    for (int y = 0; y < size.y; ++y) SpreadLine(&grid[std::size_t(y) * size.x], 1, size.x);
  }

 private:
  void SpreadLine(float* line, std::ptrdiff_t stride, int length) {
    float lowest = line[0];
    float highest = line[0];
    for (int q = 1; q < length; ++q) {
      lowest = std::min(lowest, line[q * stride]);
      highest = std::max(highest, line[q * stride]);
    }
    if (highest - lowest <= 0.5f) return;
    int count = 0;
    for (int q = 0; q < length; ++q) {
      _heights[q] = line[q * stride];
      if (_heights[q] >= Far) continue;
      while (count > 0 && Crossing(_apexes[count - 1], q) <= _starts[count - 1]) --count;
      _starts[count] = count > 0 ? Crossing(_apexes[count - 1], q) : -Far;
      _apexes[count++] = q;
    }
    for (int x = 0, lowest = 0; x < length && count > 0; ++x) {
      while (lowest + 1 < count && _starts[lowest + 1] < static_cast<float>(x)) ++lowest;
      const int apex = _apexes[lowest];
      line[x * stride] = _heights[apex] + static_cast<float>((x - apex) * (x - apex));
    }
  }

  float Crossing(int p, int q) const {
    return (_heights[q] - _heights[p] + static_cast<float>(q * q - p * p)) /
           static_cast<float>(2 * (q - p));
  }

  std::vector<float> _heights;
  std::vector<int> _apexes;
  std::vector<float> _starts;
};

}  // namespace

std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, PixelSize fieldSize,
                                        int oversampling, float reach) {
  const PixelSize size = fieldSize * oversampling;
  std::vector<float> outside(coverage.size());
  std::vector<float> inside(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // A partly covered pixel is this far outside the edge that runs through it.
    const float offset = 0.5f - static_cast<float>(coverage[i]) / Pixel::Full;
    outside[i] = coverage[i] == 0 ? Far : offset > 0 ? offset * offset : 0;
    inside[i] = coverage[i] == Pixel::Full ? Far : offset < 0 ? offset * offset : 0;
  }
  SquaredDistances distances(std::max(size.x, size.y));
  distances.Spread(outside, size);
  distances.Spread(inside, size);

  std::vector<float> sums(static_cast<std::size_t>(fieldSize.x) * fieldSize.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int i = y * size.x + x;
      sums[y / oversampling * fieldSize.x + x / oversampling] +=
          std::sqrt(inside[i]) - std::sqrt(outside[i]);
    }
  }
  const float fullRange =
      2 * reach * static_cast<float>(oversampling * oversampling * oversampling);
  std::vector<std::uint8_t> field(sums.size());
  std::ranges::transform(sums, field.begin(), [&](float sum) {
    return std::lround(std::clamp(0.5f + sum / fullRange, 0.0f, 1.0f) * Pixel::Full);
  });
  return field;
}

}  // namespace engine
