/*
 * Draws one frame of a small skeleton, parsed from text, with a tint and a clip mask, and checks
 * the single shape that lands in the batcher.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/render/batcher.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SkeletonGraphicTest = EngineTest;

TEST_F(SkeletonGraphicTest, PlaysInCanvasPixelsShadedAndMasked) {
  auto& graphic = Object::Create("Mascot").Add<ui::SkeletonGraphic>(SkeletonData::Parse("rig", R"(
    bone root -
    slot head root shows racer/body/head
    animation aside 1
      move root = 200 0
  )"));
  graphic.Tracks().Set(0, "aside", true);
  graphic.ClipMask = {Sprite::SoftDot(), std::nullopt};
  RunFrames();

  Batcher batcher;
  batcher.Begin({{-500, -500}, {500, 500}}, {1000, 1000});
  graphic.Draw(batcher, {}, Color::White().WithAlpha(0.2f));
  ASSERT_EQ(batcher.List().Shapes.size(), 1U);
  const Shape& head = batcher.List().Shapes.front();
  // The view runs from -500 to 500 across 1000 pixels, so the root's 200 lands at 200 + 500 = 700.
  EXPECT_NEAR(head.Bounds.Center().x, 700, 1);
  EXPECT_NE(head.Mask, NoMask);
  // The alpha of 0.2 as a byte: 0.2 * 255 = 51.
  EXPECT_EQ(batcher.List().Vertices.front().Tint.A, 51);
}

}  // namespace
}  // namespace engine
