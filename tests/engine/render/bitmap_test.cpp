/*
 * Checks that pages saved as PNG and read back through textures give the pixels, levels and survey
 * that the bitmap in memory gives. A patterned bitmap is saved into a temporary folder mounted as
 * an asset source, read both directly and after a read ahead, and compared with a reference made
 * by premultiplying and halving, or by surveying the bitmap itself. The last test feeds in
 * truncated, wrongly sized and absent files, and expects a clear picture and a fault.
 */
#include "engine/render/bitmap.h"

#include <fstream>

#include "engine/render/coverage.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/storage/temp_folder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Clear, solid, half-clear and one-colour stretches, so that premultiplying and surveying both
// have something to tell apart.
Bitmap Patchwork(PixelSize size) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const auto mix = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
      Pixel& pixel = bitmap.At(x, y);
      if (y < size.y / 3) {
        pixel = {};
      } else if (x < size.x / 2) {
        pixel = {Pixel::Full, Pixel::Full, Pixel::Full, Pixel::Full};
      } else {
        // `mix | 1` keeps alpha at 1 or more, so no texel here is wholly clear. Colours are not
        // yet premultiplied and may exceed alpha: at (36, 20) `mix` is 3152 % 256 = 80, giving
        // {80, 175, 40, 81}.
        pixel = {mix, static_cast<std::uint8_t>(255 - mix), 40, static_cast<std::uint8_t>(mix | 1)};
      }
    }
  }
  return bitmap;
}

// Takes a copy, so the caller's bitmap stays unpremultiplied for the next level. Premultiplying
// comes before halving, so that texels are weighted by their alpha when merged.
Bitmap PremultipliedAndHalved(Bitmap bitmap, int times) {
  bitmap.Premultiply();
  for (int time = 0; time < times; ++time) bitmap.Halve();
  return bitmap;
}

void ExpectSamePixels(const Bitmap& read, const Bitmap& expected) {
  // Equal sizes are needed first, as a 2x8 and a 4x4 bitmap of one colour hold equal runs of
  // pixels.
  ASSERT_EQ(read.Size(), expected.Size());
  EXPECT_TRUE(std::ranges::equal(read.Pixels(), expected.Pixels()));
}

class PageReadingTest : public EngineTest {
 protected:
  PageReadingTest() { Assets::Mount(std::make_shared<FolderSource>(_folder.Path())); }

  TexturePtr SavedPage(const Bitmap& bitmap) {
    // The counter gives each page of a test a file name of its own, so no case overwrites the file
    // of an earlier one.
    const std::string file = fmt::format("page_{}.png", ++_saved);
    EXPECT_TRUE(bitmap.Save(_folder.Path() / file));
    return Texture::FromAsset(file, bitmap.Size());
  }

  TempFolder _folder;
  int _saved = 0;
};

TEST_F(PageReadingTest, APageReadAtItsKeptSizeIsTheHalvedFullOne) {
  const struct {
    PixelSize Size;
    int Finest;
    int Coarsest;
  } cases[] = {{{64, 48}, 0, 0}, {{64, 48}, 1, 3}, {{64, 48}, 3, 3}, {{37, 21}, 0, 3},
               {{1, 9}, 2, 3},   {{16, 1}, 1, 3},  {{3, 3}, 3, 3}};
  // Read ahead on a thread of its own, it is the same at any levels.
  for (const auto& [size, finest, coarsest] : cases)
    for (const bool isReadAhead : {false, true}) {
      const Bitmap full = Patchwork(size);
      const TexturePtr page = SavedPage(full);
      if (isReadAhead) page->ReadAhead();
      std::vector<Bitmap> levels;
      for (int level = finest; level <= coarsest; ++level) {
        levels.emplace_back(LevelRows::SizeOf(size, level));
      }
      page->ReadLevels(finest, coarsest, [&](int level, int y, std::span<const Pixel> row) {
        // Levels are stored from `finest` on: for levels 1 to 3, level 3 is at index 2. Rows are
        // placed by level and y, so their order of arrival does not matter.
        Bitmap& bitmap = levels.at(level - finest);
        // A failed assertion leaves only this callback, which skips the copy of a row that would
        // not fit.
        ASSERT_EQ(row.size(), bitmap.Size().x);
        std::ranges::copy(row, bitmap.Row(y).begin());
      });
      for (int level = finest; level <= coarsest; ++level) {
        SCOPED_TRACE(fmt::format("{}x{} at level {}{}", size.x, size.y, level,
                                 isReadAhead ? ", read ahead" : ""));
        ExpectSamePixels(levels[level - finest], PremultipliedAndHalved(full, level));
      }
      // A page is read afresh each time, as the driver asks for it again.
      ExpectSamePixels(page->TakeLevel(0), PremultipliedAndHalved(full, 0));
    }
}

TEST_F(PageReadingTest, APageSurveyedRowByRowIsSurveyedAsAWhole) {
  for (const PixelSize& size : {PixelSize(64, 48), PixelSize(37, 21)})
    for (const bool isReadAhead : {false, true}) {
      const Bitmap full = Patchwork(size);
      const Coverage whole(full);
      const TexturePtr page = SavedPage(full);
      if (isReadAhead) {
        page->ReadAhead();
        EXPECT_EQ(page->SurveyedCoverage(), nullptr) << "it is not read until it is drawn";
        // Taking the level makes the survey as well, so `SurveyedCoverage` has something to return
        // below.
        page->TakeLevel(0);
      }
      const Coverage* read = isReadAhead ? page->SurveyedCoverage() : page->Coverage();
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->White(), whole.White());
      for (int y = 0; y < size.y; y += 3) {
        for (int x = 0; x < size.x; x += 5) {
          // Both corners are inclusive, and the last may lie past the page: at x = 60 of 64 it is
          // 69.
          const Coverage::Patch expected = whole.Between({x, y}, {x + 9, y + 4});
          const Coverage::Patch patch = read->Between({x, y}, {x + 9, y + 4});
          EXPECT_EQ(patch.IsOpaque, expected.IsOpaque) << x << "," << y;
          EXPECT_EQ(patch.Uniform, expected.Uniform) << x << "," << y;
        }
      }
    }
}

TEST_F(PageReadingTest, ADamagedOrMisnamedPageIsAFaultAndDrawsClear) {
  const Bitmap full = Patchwork({40, 40});
  ASSERT_TRUE(full.Save(_folder.Path() / "page.png"));
  const std::string png = *FolderSource(_folder.Path()).Read("page.png");
  // The temporary stream closes at the end of this statement, so the cut file is fully written
  // before it is read.
  std::ofstream(_folder.Path() / "cut.png", std::ios::binary) << png.substr(0, png.size() / 2);

  for (const auto& [file, size] :
       {std::pair{"cut.png", PixelSize(40, 40)}, std::pair{"page.png", PixelSize(40, 20)},
        std::pair{"absent.png", PixelSize(40, 40)}}) {
    const TexturePtr page = Texture::FromAsset(file, size);
    page->ReadAhead();
    ExpectSamePixels(page->TakeLevel(1), Bitmap(size / 2));
    EXPECT_TRUE(page->Coverage()->Between({0, 0}, size).IsClear()) << file;
    EXPECT_THAT(TakeFaults(), testing::Contains(fmt::format("Unreadable picture: {}", file)));
  }

  // Each call fails for one reason: the first accepts the size but runs out of data, the second
  // has whole data but refuses the size.
  EXPECT_FALSE(Bitmap::ReadPng(
      png.substr(0, png.size() / 2), [](PixelSize) { return true; }, [](std::span<Pixel>) {}));
  EXPECT_FALSE(Bitmap::ReadPng(png, [](PixelSize) { return false; }, [](std::span<Pixel>) {}));
}

}  // namespace
}  // namespace engine
