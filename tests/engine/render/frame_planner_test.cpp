#include "engine/render/frame_planner.h"

#include <fstream>

#include "engine/render/batcher.h"
#include "engine/storage/assets.h"
#include "engine/storage/temp_folder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int Side = 640;
constexpr Rect Whole{{0, 0}, {Side, Side}};

// Opaque and of no one colour in its bottom `rows`, and clear above.
Sprite Hill(int rows) {
  Bitmap bitmap({Side, Side});
  for (int y = Side - rows; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) bitmap.At(x, y) = {std::uint8_t(x), 0, 0, Pixel::Full};
  }
  return Sprite::FromTexture(Texture::FromBitmap(bitmap));
}

class FramePlannerTest : public EngineTest {
 protected:
  FramePlannerTest() { _batcher.Begin(Whole, {Side, Side}); }

  std::span<const Batch> Plan() {
    _planner.Plan(_batcher.List());
    return _planner.Batches();
  }

  Batcher _batcher;
  FramePlanner _planner;
};

TEST_F(FramePlannerTest, LayersFillTheScreenLittleMoreThanOnce) {
  for (const int rows : {Side, 400, 200}) _batcher.Quad(Hill(rows), {}, Whole);
  const std::span<const Batch> batches = Plan();
  EXPECT_LT(_planner.FilledPixels(), 1.15 * Side * Side);
  EXPECT_FALSE(batches.front().NeedsBlending);
  EXPECT_TRUE(batches.back().NeedsBlending);
}

// A gradient is not cut up, and is drawn whole: without blending only where nothing shows through.
TEST_F(FramePlannerTest, WholeShapesBlendOnlyWhereTheyLetThroughWhatIsBehind) {
  const auto gradient = [&](float alpha) {
    const std::array corners{
        MeshVertex{.Position = {0, 0}, .Tint = {0.2f, 0.4f, 1, 1}},
        MeshVertex{.Position = {Side, 0}, .Tint = {0.2f, 0.4f, 1, 1}},
        MeshVertex{.Position = {Side, Side}, .Tint = {1, 1, 1, alpha}},
        MeshVertex{.Position = {0, Side}, .Tint = {1, 1, 1, alpha}},
    };
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Triangles(Sprite::White(), {}, corners, QuadIndices);
    return Plan().front().NeedsBlending;
  };
  EXPECT_FALSE(gradient(1));
  EXPECT_TRUE(gradient(0.5f));

  const auto turned = [&](const Sprite& sprite) {
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Quad(sprite, Affine::From({Side / 2, Side / 2}, 30, {1, 1}),
                  {{-100, -100}, {100, 100}});
    return Plan().front().NeedsBlending;
  };
  EXPECT_FALSE(turned(Hill(Side)));
  EXPECT_TRUE(turned(Hill(Side / 2)));

  const std::array line{Vec2(10, 10), Vec2(600, 600)};
  _batcher.Begin(Whole, {Side, Side});
  _batcher.Line({}, line, 20, Color::Black());
  EXPECT_TRUE(Plan().front().NeedsBlending);
}

// A line or a small patch of one colour is read from a white spot of the page drawn before it.
TEST_F(FramePlannerTest, SmallShapesOfOneColourJoinAPageThatHasWhite) {
  Bitmap spotted({64, 64}, {40, 90, 20, Pixel::Full});
  for (int y = 16; y < 24; ++y) {
    for (int x = 8; x < 16; ++x) spotted.At(x, y) = {255, 255, 255, 255};
  }
  const Sprite withWhite = Sprite::FromTexture(Texture::FromBitmap(spotted));
  const std::array line{Vec2(10, 10), Vec2(300, 200)};
  const auto batchesAfter = [&](const Sprite& page, float lineWidth) {
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Quad(page, {}, {{0, 0}, {40, 40}});
    _batcher.Line({}, line, lineWidth, Color::Hex(0x203040));
    return Plan();
  };

  const std::span<const Batch> joined = batchesAfter(withWhite, 4);
  ASSERT_EQ(joined.size(), 1U);
  EXPECT_EQ(joined[0].State.Style, Shading::Textured);
  const Vertex& onLine = _planner.Vertices()[joined[0].Indices.back()];
  EXPECT_EQ(PixelSize(onLine.Uv * 64.0f), PixelSize(12, 20));
  EXPECT_EQ(batchesAfter(Hill(Side), 4).size(), 2U);
  EXPECT_EQ(batchesAfter(withWhite, 200).size(), 2U);
}

TEST_F(FramePlannerTest, WhatIsHiddenClippedAwayOrOutOfViewIsNotDrawn) {
  const Sprite icon = Hill(Side);
  _batcher.Quad(icon, {}, {{50, 50}, {90, 90}});
  _batcher.Quad(Sprite::White(), {}, Whole);
  _batcher.Quad(icon, {}, {{-90, 0}, {-10, 90}});
  _batcher.PushClip({{0, 0}, {10, 10}});
  _batcher.Quad(icon, {}, {{50, 50}, {90, 90}});
  ASSERT_EQ(Plan().size(), 1U);
  EXPECT_EQ(Plan()[0].State.Style, Shading::Flat);
}

// Every quad's pair of triangles starts at a multiple of six indices of its draw call, and what
// reaches past the target is drawn in a call of its own or trimmed to what shows, as the driver
// draws a rectangle only so.
TEST_F(FramePlannerTest, QuadsReachTheDriverAsRectanglesWithinTheTarget) {
  const Sprite icon = Hill(Side);
  const std::array fan{MeshVertex{.Position = {0, 0}}, MeshVertex{.Position = {30, 0}},
                       MeshVertex{.Position = {0, 30}}};
  const std::array<std::uint16_t, 3> one{0, 1, 2};
  _batcher.Triangles(icon, {}, fan, one);
  _batcher.Quad(icon, {}, {{40, 40}, {80, 80}});
  _batcher.Quad(icon, Affine::From({300, 300}, 20, {1, 1}), {{-20, -20}, {20, 20}});
  _batcher.Quad(icon, Affine::From({620, 300}, 20, {1, 1}), {{-40, -40}, {40, 40}});
  _batcher.Quad(icon, {}, {{-30, 200}, {30, 240}});

  const std::span<const Batch> batches = Plan();
  ASSERT_EQ(batches.size(), 1U);
  const Batch& batch = batches[0];
  ASSERT_EQ(batch.Indices.size(), 5 * IndicesInPair);
  // The triangle is followed by an empty one, made of one corner.
  EXPECT_EQ(batch.Indices[3], batch.Indices[4]);
  EXPECT_EQ(batch.Indices[4], batch.Indices[5]);
  // The quad turned past the right edge is drawn apart.
  EXPECT_EQ(batch.Breaks, (std::vector<std::size_t>{18, 24}));
  EXPECT_FALSE(batch.EndsClipped);
  // The upright one past the left edge is cut at it, its page read from where it shows.
  const auto corners = _planner.Vertices().last(4);
  EXPECT_EQ(corners[0].Position, Vec2(0, 200));
  EXPECT_FLOAT_EQ(corners[0].Uv.x, 0.5f);
  EXPECT_EQ(corners[2].Position, Vec2(30, 240));
}

// Only a solid one: what shows through a translucent shape is still drawn.
TEST_F(FramePlannerTest, ASolidTurnedShapeHidesTheCellsWithinIt) {
  const auto filled = [&](float alpha) {
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Quad(Hill(Side), {}, Whole);
    _batcher.Quad(Sprite::White(), Affine::From({Side / 2, Side / 2}, 45, {1, 1}),
                  {{-200, -200}, {200, 200}}, Color{0.5f, 0.5f, 0.5f, alpha});
    Plan();
    return _planner.FilledPixels() / (Side * Side);
  };
  // The square covers 0.39 of the view, and all but its rim hides the hill.
  EXPECT_LT(filled(1), filled(0.9f) - 0.25);
}

TEST_F(FramePlannerTest, ShapesJoinAnEarlierBatchUnlessThatChangesThePicture) {
  const Sprite button = Hill(Side);
  const Sprite icon = Hill(Side);
  for (const float x : {0.0f, 100.0f, 200.0f}) {
    _batcher.Quad(button, {}, Rect::FromCorner({x, 0}, {80, 80}));
    _batcher.Quad(icon, {}, Rect::FromCorner({x, 0}, {40, 40}));
  }
  EXPECT_EQ(Plan().size(), 2U);
  _batcher.Quad(button, {}, Rect::FromCorner({110, 10}, {20, 20}));
  EXPECT_EQ(Plan().size(), 3U);
}

TEST_F(FramePlannerTest, ASharedSpriteIsDrawnFromThePageOfTheShapeBeforeIt) {
  const TempFolder folder;
  for (const char* page : {"rocks_0.png", "shared_0.png"}) {
    ASSERT_TRUE(Bitmap({64, 64}, {90, 60, 30, 200}).Save(folder.Path() / "atlases" / page));
  }
  // The rocks' atlas holds a copy of the strip, at a place of its own.
  std::ofstream(folder.Path() / "atlases/rocks.atlas")
      << "page rocks_0.png 64 64\nsprite rocks/fill 0 0 0 32 32 1 0.5 0.5 0 0 0 0 0\n"
      << "sprite shared/strip 0 40 0 8 48 1 0.5 0.5 0 0 0 0 0\n";
  std::ofstream(folder.Path() / "atlases/shared.atlas")
      << "page shared_0.png 64 64\nsprite shared/strip 0 0 0 8 48 1 0.5 0.5 0 0 0 0 0\n";
  const auto source = std::make_shared<FolderSource>(folder.Path());
  Assets::Mount(source);
  const Sprite fill = Sprite::Named("rocks/fill");
  const Sprite strip = Sprite::Named("shared/strip");
  ASSERT_NE(strip.Page(), fill.Page());
  EXPECT_EQ(strip.OnPage(fill.Page().get()).Page(), fill.Page());
  EXPECT_EQ(strip.OnPage(fill.Page().get()).PageUv({0, 1}), Vec2(40, 0) / 64.0f);

  const std::vector<MeshVertex> band{{{0, 0}, {0, 0}}, {{90, 0}, {1, 0}}, {{90, 90}, {1, 1}}};
  const std::vector<std::uint16_t> triangle{0, 1, 2};
  _batcher.Triangles(strip, {}, band, triangle);
  for (const float x : {0.0f, 50.0f}) {
    _batcher.Quad(fill, {}, Rect::FromCorner({x, 0}, {80, 80}));
    _batcher.Triangles(strip, {}, band, triangle);
  }
  const std::span<const Batch> batches = Plan();
  ASSERT_EQ(batches.size(), 2U);
  EXPECT_EQ(batches[0].State.Page, strip.Page().get());
  EXPECT_EQ(batches[1].State.Page, fill.Page().get());
  Assets::Unmount(*source);
}

TEST_F(FramePlannerTest, ASmallShapeStaysInTheBatchOfItsPageRatherThanTakeItsMiniature) {
  const TempFolder folder;
  Bitmap stripes({100, 100});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) stripes.At(x, y) = {std::uint8_t(x * 2), 40, 40, Pixel::Full};
  }
  ASSERT_TRUE(stripes.Save(folder.Path() / "page.png"));
  Assets::Mount(std::make_shared<FolderSource>(folder.Path()));
  const Sprite page = Sprite::FromTexture(Texture::FromAsset("page.png", {100, 100}));
  const auto small = [&](float x) { _batcher.Quad(page, {}, Rect::FromCorner({x, 0}, {20, 20})); };
  // Drawn only small, the page gets a miniature, which small shapes read from then on.
  small(0);
  ASSERT_EQ(Plan().size(), 1U);
  EXPECT_NE(Plan()[0].State.Page, page.Page().get());

  _batcher.Begin(Whole, {Side, Side});
  _batcher.Quad(page, {}, Rect::FromCorner({100, 100}, {100, 100}));
  for (const float x : {100.0f, 150.0f}) small(x);
  ASSERT_EQ(Plan().size(), 1U);
  EXPECT_EQ(Plan()[0].State.Page, page.Page().get());
}

}  // namespace
}  // namespace engine
