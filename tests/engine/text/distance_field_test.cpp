/*
 * Compares the distance field with a slow but simple reference over a few shapes. Ring draws the
 * oversampled coverage, which goes both to DistanceField and to BruteForce, and the two results
 * may differ by one level per pixel. The reference has to use the same edge offsets, averaging and
 * range as the field, so a change to any of these there must be made here too.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr int Oversampling = 3;
// In field pixels, to either side of the edge.
constexpr float Reach = 4;

// Coverage of a ring, whose hole and rim give lines of every kind: all outside, all inside, and
// through edges, partly covered at the rim.
std::vector<std::uint8_t> Ring(PixelSize size, float outer, float inner) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
  const Vec2 centre = Vec2(size) / 2.0f;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) - centre);
      // The edge is a ramp one pixel wide: with outer 14, a pixel centre at distance 13.5 is fully
      // covered, at 14 half and at 14.5 not at all.
      const float inside =
          std::clamp(std::min(outer - distance, distance - inner) + 0.5f, 0.0f, 1.0f);
      coverage[y * size.x + x] = static_cast<std::uint8_t>(std::lround(inside * Pixel::Full));
    }
  }
  return coverage;
}

// Every pixel against every other, with the same edge offsets as the field's.
std::vector<std::uint8_t> BruteForce(const std::vector<std::uint8_t>& coverage, PixelSize field) {
  const PixelSize size = field * Oversampling;
  // Gives each pixel the squared distance to the shape or, for isInside, to what lies around it.
  const auto squared = [&](bool isInside) {
    std::vector<double> heights(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
      const double offset = 0.5 - coverage[i] / double{Pixel::Full};
      const bool isFar = isInside ? coverage[i] == Pixel::Full : coverage[i] == 0;
      // A partly covered pixel holds the edge within itself. A quarter covered, its offset is
      // 0.25, so it starts at 0.0625 for the outside and at 0 for the inside. The 1e30 marks a
      // pixel that has no edge to offer.
      heights[i] = isFar ? 1e30 : (isInside ? offset < 0 : offset > 0) ? offset * offset : 0;
    }
    std::vector<double> nearest(coverage.size(), 1e30);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // With a field of 12 by 12 this is 1296 pixels against 1296, so the fields must stay
        // small.
        for (int v = 0; v < size.y; ++v) {
          for (int u = 0; u < size.x; ++u) {
            const double height = heights[v * size.x + u] + (x - u) * (x - u) + (y - v) * (y - v);
            nearest[y * size.x + x] = std::min(nearest[y * size.x + x], height);
          }
        }
      }
    }
    return nearest;
  };
  const std::vector<double> outside = squared(false);
  const std::vector<double> inside = squared(true);
  std::vector<double> sums(static_cast<std::size_t>(field.x) * field.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int i = y * size.x + x;
      // Positive inside, negative outside. The integer divisions gather each block of 3 by 3
      // samples into one field pixel.
      sums[y / Oversampling * field.x + x / Oversampling] +=
          std::sqrt(inside[i]) - std::sqrt(outside[i]);
    }
  }
  std::vector<std::uint8_t> values(sums.size());
  // Each sum holds 9 distances measured in thirds of a field pixel, so the range is 2 * 4 * 27 =
  // 216. A pixel 4 inside the edge sums to 108 and gives 0.5 + 108 / 216 = 1.
  const double fullRange = 2 * Reach * Oversampling * Oversampling * Oversampling;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    values[i] = static_cast<std::uint8_t>(
        std::lround(std::clamp(0.5 + sums[i] / fullRange, 0.0, 1.0) * Pixel::Full));
  }
  return values;
}

TEST(DistanceFieldTest, IsTheDistanceToTheNearestEdgeInsideAndOut) {
  // A ring, a disc, a shape with no coverage and one that fills the field; the last two have no
  // edge, so the values are clamped to 0 and to full.
  const struct {
    PixelSize Field;
    float Outer;
    float Inner;
  } cases[] = {{{12, 12}, 14, 6}, {{10, 14}, 12, 0}, {{14, 10}, 0, 0}, {{12, 12}, 40, 0}};
  for (const auto& [field, outer, inner] : cases) {
    const std::vector<std::uint8_t> coverage = Ring(field * Oversampling, outer, inner);
    const std::vector<std::uint8_t> values = DistanceField(coverage, field, Oversampling, Reach);
    const std::vector<std::uint8_t> expected = BruteForce(coverage, field);
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_NEAR(values[i], expected[i], 1) << "ring " << outer << "/" << inner << " at " << i;
    }
  }
}

}  // namespace
}  // namespace engine
