#include "engine/render/coverage.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr Pixel Sky{60, 180, 240, Pixel::Full};
constexpr Pixel Rock{90, 80, 70, Pixel::Full};

// Wider than the longest run of blocks that the survey counts at once. Its rows of blocks are: one
// colour all along; one colour for exactly that longest run and then another; clear with one
// solid block in it; and a mixture of solid, clear, translucent and speckled blocks.
Bitmap Rows() {
  constexpr int Width = 2100;
  Bitmap bitmap({Width, 32});
  Random chance(7);
  const Pixel kinds[] = {Sky, Rock, {}, {40, 40, 40, 128}};
  for (int x = 0; x < Width; ++x) {
    const int block = x / 8;
    const Pixel mixed = kinds[(block * 7 + block / 5) % 4];
    for (int y = 0; y < 8; ++y) {
      bitmap.At(x, y) = Sky;
      bitmap.At(x, y + 8) = block < 255 ? Sky : Rock;
      bitmap.At(x, y + 16) = block == 130 ? Rock : Pixel{};
      const bool isSpeck = block % 11 == 3 && chance.Range(0, 20) == 0;
      bitmap.At(x, y + 24) = isSpeck ? Pixel{1, 2, 3, Pixel::Full} : mixed;
    }
  }
  return bitmap;
}

// What holds of every texel of the blocks that the corners fall in, read one by one.
Coverage::Patch Reference(const Bitmap& bitmap, PixelSize first, PixelSize last) {
  const auto canonical = [](Pixel pixel) { return pixel.A == 0 ? Pixel{} : pixel; };
  first = glm::clamp(first, PixelSize(0), bitmap.Size() - 1) / 8 * 8;
  last = glm::min((glm::clamp(last, PixelSize(0), bitmap.Size() - 1) / 8 + 1) * 8, bitmap.Size());
  Coverage::Patch all{true, canonical(bitmap.At(first.x, first.y))};
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      const Pixel pixel = canonical(bitmap.At(x, y));
      all.IsOpaque &= pixel.A == Pixel::Full;
      if (all.Uniform != pixel) all.Uniform.reset();
    }
  }
  return all;
}

// The survey answers for a stretch of whole rows of blocks at once: it must tell the same as the
// texels do, also where a stretch is longer than a run that it counts, or ends just past one.
TEST(CoverageTest, TellsOfAStretchWhatItsTexelsTell) {
  const Bitmap bitmap = Rows();
  const Coverage coverage(bitmap);
  const auto expectSame = [&](PixelSize first, PixelSize last) {
    const Coverage::Patch expected = Reference(bitmap, first, last);
    const Coverage::Patch patch = coverage.Between(first, last);
    EXPECT_EQ(patch.IsOpaque, expected.IsOpaque) << first.x << "," << first.y << " " << last.x;
    EXPECT_EQ(patch.Uniform, expected.Uniform) << first.x << "," << first.y << " " << last.x;
  };
  for (const int row : {0, 8, 16, 24}) {
    for (const int from : {0, 1, 8, 9, 1000, 2039, 2040, 2047}) {
      for (const int to : {2039, 2040, 2047, 2048, 2099, 4000}) {
        expectSame({from, row}, {std::max(from, to), row + 7});
      }
    }
  }
  Random chance(35);
  for (int i = 0; i < 3000; ++i) {
    const PixelSize first{chance.Range(-10, 2110), chance.Range(-4, 34)};
    const PixelSize size{chance.Range(0, 600), chance.Range(0, 20)};
    expectSame(first, first + size);
  }

  EXPECT_TRUE(coverage.Between({0, 0}, {2099, 7}).Uniform == Sky);
  EXPECT_TRUE(coverage.Between({0, 8}, {2039, 15}).Uniform == Sky);
  EXPECT_FALSE(coverage.Between({8, 8}, {2040, 15}).Uniform);
  EXPECT_TRUE(coverage.Between({2040, 8}, {2099, 15}).Uniform == Rock);
  EXPECT_TRUE(coverage.Between({0, 0}, {2099, 15}).IsOpaque);
  EXPECT_TRUE(coverage.Between({0, 16}, {1039, 23}).IsClear());
  EXPECT_FALSE(coverage.Between({0, 16}, {1040, 23}).IsClear());
}

}  // namespace
}  // namespace engine
