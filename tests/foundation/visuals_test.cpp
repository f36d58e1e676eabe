/*
 * Checks motion, masks, skeletons, screen measurements and segment geometry by their visible
 * results. The component tests share one object from the fixture, let engine time pass and then
 * read its pose or state. Where a component changes the pose, it is switched off partway through,
 * since it has to put the object back however far it got.
 */
#include "engine/render/screen.h"
#include "engine/ui/box.h"
#include "foundation/display/display_metrics.h"
#include "foundation/geometry_utility.h"
#include "foundation/motion/levitate.h"
#include "foundation/motion/shake_and_scale.h"
#include "foundation/visuals/clip_mask_generator.h"
#include "foundation/visuals/popup_avatar_view.h"
#include "foundation/visuals/skeleten_renderer_optimizer.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

class VisualsTest : public EngineTest {
 protected:
  Object& _object = Object::Create("Thing");
};

TEST_F(VisualsTest, LevitationBobsAndPutsTheObjectBack) {
  _object.SetLocalPosition({0, 100});
  auto& levitate = _object.Add<Levitate>(10);
  // The object rises by the given 10 and returns once a second, so samples half a second apart
  // alternate between top and start.
  for (const float height : {110, 100, 110}) {
    RunSeconds(0.5);
    EXPECT_NEAR(_object.LocalPosition().y, height, 0.5f);
  }
  levitate.SetEnabled(false);
  RunSeconds(0.3);
  EXPECT_NEAR(_object.LocalPosition().y, 100, 0.001f);
}

TEST_F(VisualsTest, ShakingRepeatsAndEndsInThePoseItBeganWith) {
  ui::BoxOf(_object);
  _object.SetLocalRotation(20);
  auto& shake = _object.Add<ShakeAndScale>();
  int cycles = 0;
  shake.SetOnStartAction([&] { ++cycles; });
  RunSeconds(0.2);
  EXPECT_NEAR(_object.LocalScale().x, shake.UpScaleAmount.x, 0.01f);
  // Waits until the rotation is well away from its starting 20, so that switching off has
  // something to undo.
  ASSERT_TRUE(RunUntil([&] { return cycles == 1 && _object.LocalRotation() > 26; }, 5));
  shake.SetEnabled(false);
  RunSeconds(5);
  EXPECT_EQ(_object.LocalRotation(), 20);
  EXPECT_EQ(_object.LocalScale(), Vec2(1));
}

TEST_F(VisualsTest, ClipMasksHaveNoSeamsAndStandUpright) {
  const auto pixelsOf = [](const std::vector<Vec2>& polygon) {
    return ClipMaskGenerator::ClipMaskFromPolygon(polygon, 2).Page()->TakePixels();
  };
  const Vec2 corner = Screen::Size();
  // The polygon covers the whole screen, so a single blank pixel would mean a gap between the
  // triangles it is drawn from.
  const Bitmap whole = pixelsOf({{0, 0}, {0, corner.y}, corner, {corner.x, 0}});
  EXPECT_EQ(whole.Size(), Screen::Resolution() / 4);
  EXPECT_EQ(std::ranges::count(whole.Pixels(), Pixel{}), 0);
  const Bitmap lowerLeft = pixelsOf({{0, 0}, {0, 400}, {400, 0}});
  // Polygon y grows upwards but bitmap rows count from the top, so the lower left corner is found
  // near the last row.
  EXPECT_EQ(lowerLeft.At(10, lowerLeft.Size().y - 10).A, Pixel::Full);
  EXPECT_EQ(lowerLeft.At(10, 10).A, 0);
}

TEST_F(VisualsTest, TheMascotAppearsAfterItsClearingAnimation) {
  // Kept inactive so that the animation names are set before the view starts.
  _object.SetActive(false);
  auto& skeleton = _object.Add<SkeletonAnimation>("racer");
  auto& avatar = _object.Add<PopupAvatarView>();
  avatar.ClearAnimationName = "Lightning";
  avatar.Animations = {{"Idle", true}};
  avatar.Enable();
  RunSeconds(0.5);
  EXPECT_FALSE(skeleton.IsVisible);
  RunSeconds(1);
  EXPECT_TRUE(skeleton.IsVisible);
  EXPECT_EQ(skeleton.Tracks().CurrentName(0), "Idle");
}

TEST_F(VisualsTest, SkeletonsPlayOnlyNearTheCamera) {
  const auto& skeleton = _object.Add<SkeletonAnimation>("racer");
  _object.Add<SkeletenRendererOptimizer>(Object::Create("Camera"));
  // The range around the camera is lopsided, from -10 to 30, and includes both ends.
  for (const auto& [x, plays] :
       {std::pair{-10.01f, false}, {-10.0f, true}, {30.0f, true}, {30.01f, false}}) {
    _object.SetPosition({x, 0});
    RunFrames();
    EXPECT_EQ(skeleton.IsEnabled(), plays) << x;
  }
}

TEST_F(VisualsTest, TheScreenHasARealSizeWhateverItRendersAt) {
  Screen::SetWindow({2280, 1080});
  Screen::SetDpi(480);
  Screen::SetResolution({1140, 540});
  // In centimetres, from the window and not the resolution: 2280 / 480 * 2.54 = 12.065. The 1140
  // rendered pixels would give half that.
  EXPECT_FLOAT_EQ(DisplayMetrics::RealScreenWidth(), 12.065f);
}

TEST(GeometryTest, SegmentsMeetAlsoAtTheirEndsButNeverWhenParallel) {
  using GeometryUtility::LineSegmentIntersection;
  EXPECT_EQ(LineSegmentIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
  EXPECT_EQ(LineSegmentIntersection({0, 0}, {4, 4}, {2, 0}, {0, 2}), Vec2(1, 1));
  EXPECT_EQ(LineSegmentIntersection({0, 0}, {4, 4}, {4, 4}, {9, 0}), Vec2(4, 4));
  // The lines would cross at (4.5, 4.5), just past the end of the first segment.
  EXPECT_FALSE(LineSegmentIntersection({0, 0}, {4, 4}, {0, 9}, {9, 0}));
  // These overlap along one line, which counts as parallel, so there is no single point to return.
  EXPECT_FALSE(LineSegmentIntersection({0, 0}, {4, 4}, {1, 1}, {5, 5}));
}

}  // namespace
}  // namespace zubo
