#include "engine/render/miniatures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Each has a miniature of 512 by 100 texels, three to a shelf of the sheet.
TexturePtr WidePage() { return Texture::FromAsset("wide.png", {2048, 400}); }

Rect UvOf(PixelSize corner, PixelSize sheet) {
  const Vec2 size = sheet;
  return {Vec2(corner) / size, (Vec2(corner) + Vec2(512, 100)) / size};
}

TEST(MiniaturesTest, ASheetIsAsLargeAsItsMiniaturesAndKeepsThemInPlaceAsItGrows) {
  Miniatures miniatures;
  std::vector<TexturePtr> pages;
  const auto add = [&] {
    pages.push_back(WidePage());
    miniatures.Add(pages.back());
    return miniatures.Find(*pages.back());
  };
  EXPECT_EQ(add()->Sheet->Size(), PixelSize(512, 128));
  for (int page = 1; page < 3; ++page) add();
  const TexturePtr first = miniatures.Find(*pages[0])->Sheet;
  EXPECT_EQ(first->Size(), PixelSize(1536, 128));

  const Miniatures::Place* below = add();
  const TexturePtr taller = below->Sheet;
  EXPECT_EQ(taller->Size(), PixelSize(1536, 256));
  EXPECT_EQ(below->Uv, UvOf({0, 100}, {1536, 256}));
  ASSERT_EQ(taller->Insets().size(), 4U);
  for (int page = 0; page < 3; ++page) {
    const Miniatures::Place* place = miniatures.Find(*pages[page]);
    EXPECT_EQ(place->Sheet, taller);
    EXPECT_EQ(place->Uv, UvOf({512 * page, 0}, {1536, 256}));
    EXPECT_EQ(taller->Insets()[page].Corner, PixelSize(512 * page, 0));
  }

  // Ten shelves fill the sheet; the next page starts a small one and the rest stay where they are.
  while (pages.size() < 30) add();
  EXPECT_EQ(miniatures.Find(*pages[0])->Sheet->Size(), PixelSize(1536, 1024));
  const Miniatures::Place* next = add();
  EXPECT_EQ(next->Sheet->Size(), PixelSize(512, 128));
  EXPECT_EQ(next->Uv, UvOf({0, 0}, {512, 128}));
  EXPECT_NE(miniatures.Find(*pages[0])->Sheet, next->Sheet);
}

// The miniatures of a screen before keep no room on the sheet of the next once it would grow.
TEST(MiniaturesTest, ASheetThatWouldGrowStartsAfreshWithThePagesStillDrawnSmall) {
  Miniatures miniatures;
  const TexturePtr before = WidePage();
  const TexturePtr kept = WidePage();
  miniatures.BeginSurvey();
  miniatures.Add(before);
  miniatures.Add(kept);
  for (int survey = 0; survey < 200; ++survey) {
    miniatures.BeginSurvey();
    miniatures.Add(kept);
  }
  const TexturePtr first = WidePage();
  const TexturePtr second = WidePage();
  miniatures.Add(first);
  miniatures.Add(second);

  EXPECT_EQ(miniatures.Find(*before), nullptr);
  const TexturePtr sheet = miniatures.Find(*second)->Sheet;
  EXPECT_EQ(sheet->Size(), PixelSize(1536, 128));
  EXPECT_EQ(miniatures.Find(*kept)->Sheet, sheet);
  EXPECT_EQ(miniatures.Find(*kept)->Uv, UvOf({0, 0}, {1536, 128}));
  EXPECT_EQ(miniatures.Find(*first)->Uv, UvOf({512, 0}, {1536, 128}));
  EXPECT_EQ(miniatures.Find(*second)->Uv, UvOf({1024, 0}, {1536, 128}));
  EXPECT_EQ(sheet->Insets().size(), 3U);
}

// A screen's miniatures that the next one no longer draws small are left off the sheet that it
// needs larger, and those it still draws move with its new one.
TEST(MiniaturesTest, ASheetThatWouldGrowAfterALetGoKeepsOnlyTheMiniaturesStillWanted) {
  Miniatures miniatures;
  const TexturePtr left = WidePage();
  const TexturePtr kept = WidePage();
  miniatures.BeginSurvey();
  miniatures.Add(left);
  miniatures.Add(kept);
  ASSERT_EQ(miniatures.Find(*kept)->Sheet->Size(), PixelSize(1024, 128));

  miniatures.LetGo();
  miniatures.BeginSurvey();
  miniatures.Add(kept);
  // Room that is already there costs nothing, so a let-go page keeps it until then.
  ASSERT_NE(miniatures.Find(*left), nullptr);
  const TexturePtr racer = Texture::FromAsset("racer.png", {2044, 1184});
  miniatures.Add(racer);
  EXPECT_EQ(miniatures.Find(*left), nullptr);
  const Miniatures::Place* place = miniatures.Find(*kept);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->Sheet, miniatures.Find(*racer)->Sheet);
  EXPECT_EQ(place->Sheet->Size(), PixelSize(1024, 320));
  EXPECT_EQ(place->Uv, UvOf({0, 0}, {1024, 320}));
  EXPECT_EQ(place->Sheet->Insets().size(), 2U);

  // Without a let-go, the sheet grows around all that it holds.
  Miniatures untouched;
  untouched.Add(left);
  untouched.Add(kept);
  untouched.Add(racer);
  EXPECT_EQ(untouched.Find(*left)->Sheet->Size(), PixelSize(1536, 320));
}

// A screen that opens over the last keeps none of the last one's room on the sheet: once a frame
// has been drawn with it, the sheet starts afresh with what that frame drew small, and goes if it
// drew nothing small.
TEST(MiniaturesTest, AScreenThatOpensOverTheLastKeepsOnlyWhatItsFirstFrameDrewSmall) {
  for (const bool drawsAny : {true, false}) {
    SCOPED_TRACE(drawsAny ? "draws one small" : "draws nothing small");
    Miniatures miniatures;
    const TexturePtr left = WidePage();
    const TexturePtr kept = WidePage();
    miniatures.BeginFrame();
    miniatures.BeginSurvey();
    miniatures.Add(left);
    miniatures.Add(kept);
    const std::weak_ptr<Texture> before = miniatures.Find(*kept)->Sheet;

    miniatures.LetScreenGo();
    // The frame that first draws the screen begins before it surveys, and surveys more than one
    // list: the sheet waits for the next frame.
    miniatures.BeginFrame();
    ASSERT_EQ(miniatures.Find(*left)->Sheet, before.lock());
    miniatures.BeginSurvey();
    if (drawsAny) miniatures.Add(kept);
    miniatures.BeginSurvey();
    ASSERT_NE(miniatures.Find(*left), nullptr);

    miniatures.BeginFrame();
    EXPECT_EQ(miniatures.Find(*left), nullptr);
    EXPECT_TRUE(before.expired());
    if (drawsAny) {
      const Miniatures::Place* place = miniatures.Find(*kept);
      ASSERT_NE(place, nullptr);
      EXPECT_EQ(place->Sheet->Size(), PixelSize(512, 128));
      EXPECT_EQ(place->Uv, UvOf({0, 0}, {512, 128}));
      EXPECT_EQ(place->Sheet->Insets().size(), 1U);
    } else {
      EXPECT_EQ(miniatures.Find(*kept), nullptr);
    }
  }
}

// A popup's snapshot hides the race only while it is open, so the racers keep their room; and a
// screen whose first frame still draws the last one's pieces small keeps the sheet that holds them.
TEST(MiniaturesTest, APopupOrAScreenThatStillDrawsTheLastOnesPiecesKeepsTheSheet) {
  for (const bool isScreen : {false, true}) {
    SCOPED_TRACE(isScreen ? "a screen" : "a popup");
    Miniatures miniatures;
    const TexturePtr racer = WidePage();
    const TexturePtr badge = WidePage();
    miniatures.BeginSurvey();
    miniatures.Add(racer);
    const TexturePtr sheet = miniatures.Find(*racer)->Sheet;

    if (isScreen) {
      miniatures.LetScreenGo();
    } else {
      miniatures.LetGo();
    }
    miniatures.BeginFrame();
    miniatures.BeginSurvey();
    if (isScreen) miniatures.Add(racer);
    miniatures.BeginFrame();
    miniatures.BeginFrame();
    ASSERT_NE(miniatures.Find(*racer), nullptr);
    EXPECT_EQ(miniatures.Find(*racer)->Sheet, sheet);

    // What the popup adds beside them then grows the sheet only around those still drawn small.
    miniatures.Add(badge);
    EXPECT_EQ(miniatures.Find(*racer) != nullptr, isScreen);
  }
}

}  // namespace
}  // namespace engine
