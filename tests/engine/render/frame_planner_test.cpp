#include "engine/render/frame_planner.h"

#include "engine/render/batcher.h"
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

}  // namespace
}  // namespace engine
