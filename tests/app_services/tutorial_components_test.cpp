/*
 * Checks three small tutorial components on a bare UI root: one slides elements in and out, one
 * shows objects for a set time, and one tints sprites while the screen is pressed. Each test
 * builds its elements, adds the component, then runs time to just before or just after a duration
 * ends and looks at positions, activity or tint.
 */
#include "app_services/tutorials/dispose_objects.h"
#include "app_services/tutorials/mimic_anywhere_button.h"
#include "app_services/tutorials/slide_objects.h"
#include "engine/render/sprite_renderer.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

using Position = SlideObjects::Position;

class TutorialComponentsTest : public UiTest {
 protected:
  // The size of 200 by 100 returns in the off-screen positions expected below.
  ui::Box& AddElement(std::string_view name, Vec2 position) {
    return ui::AddBox(Root(), name).Place(ui::Anchor::Center, position, {200, 100});
  }
};

TEST_F(TutorialComponentsTest, ElementsWaitOffScreenAndSlideInAndOutByTheirEdges) {
  ui::Box& left = AddElement("Left", {0, 40});
  ui::Box& corner = AddElement("Corner", {100, -60});
  auto& slides = Root().AddChild("Slides").Add<SlideObjects>(
      SlideObjects::Elements{{left, {Position::Left, 0.5f}}, {corner, {Position::TopRight, 0.5f}}});
  const Vec2 canvas = ui::Canvas::Size();
  EXPECT_FALSE(left.Host().IsActiveSelf());
  // Off screen means a full canvas plus the element's own size from the centre, on the axes the
  // edge names. Left keeps its y of 40; TopRight replaces both coordinates, so the corner's 100
  // and -60 are not added in.
  EXPECT_EQ(left.AnchoredPosition(), Vec2(-canvas.x - 200, 40));
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(canvas.x + 200, canvas.y + 100));

  // The same frame as the creation.
  int arrivals = 0;
  slides.SlideIn([&] { ++arrivals; });
  RunFrames();
  EXPECT_TRUE(left.Host().IsActive());
  RunSeconds(0.6);
  // Two elements arrive, yet the callback runs once for the whole slide.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(left.AnchoredPosition(), Vec2(0, 40));
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(100, -60));

  slides.SlideOut();
  // 0.2 of the 0.5 seconds: an element stays active while it leaves and is switched off only on
  // arrival.
  RunSeconds(0.2);
  EXPECT_TRUE(corner.Host().IsActive());
  RunSeconds(0.4);
  EXPECT_FALSE(corner.Host().IsActive());
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(canvas.x + 200, canvas.y + 100));
}

// The callback follows the last element listed, though the first is slower.
TEST_F(TutorialComponentsTest, ASlideCallsBackWhenTheLastListedElementArrives) {
  ui::Box& slow = AddElement("Slow", {0, 0});
  ui::Box& quick = AddElement("Quick", {0, 200});
  auto& slides = Root().AddChild("Slides").Add<SlideObjects>(
      SlideObjects::Elements{{slow, {Position::Bottom, 1}}, {quick, {Position::Top, 0.5f}}});
  bool isCalled = false;
  slides.SlideIn([&] { isCalled = true; });
  // 0.6 seconds is past Quick's 0.5 but short of Slow's 1, so the callback has run while Slow is
  // still moving.
  RunSeconds(0.6);
  EXPECT_TRUE(isCalled);
  EXPECT_NE(slow.AnchoredPosition(), Vec2(0, 0));
  RunSeconds(0.5);
  EXPECT_EQ(slow.AnchoredPosition(), Vec2(0, 0));
}

TEST_F(TutorialComponentsTest, DisposedObjectsShowForTheirTimeAndOneTimeOnesOnlyOnce) {
  Object& once = Root().AddChild("Once");
  Object& again = Root().AddChild("Again");
  Object& host = Root().AddChild("Disposer");
  // The host is inactive while the component is added, so the times start at the activation below.
  host.SetActive(false);
  host.Add<DisposeObjects>(DisposeObjects::Objects{{once, {1, true}}, {again, {2, false}}});
  host.SetActive(true);
  // At 1.2 seconds Once's 1 second is over and Again's 2 are not; at 2.2 both are.
  RunSeconds(1.2);
  EXPECT_FALSE(once.IsActiveSelf());
  EXPECT_TRUE(again.IsActiveSelf());
  RunSeconds(1);
  EXPECT_FALSE(again.IsActiveSelf());

  // Activating the host again starts a new round, which leaves out the object marked as one-time.
  host.SetActive(false);
  host.SetActive(true);
  EXPECT_FALSE(once.IsActiveSelf());
  EXPECT_TRUE(again.IsActiveSelf());
}

TEST_F(TutorialComponentsTest, ATapAreaTintsItsSpritesGreenWhilePressed) {
  auto& sprite = Object::Create("Sprite").Add<SpriteRenderer>(Sprite::White());
  // Stretched over the root, the area takes a press that lands on no particular element.
  ui::AddBox(Root(), "Anywhere")
      .Stretch()
      .Host()
      .Add<MimicAnywhereButton>(std::vector{Handle<SpriteRenderer>(sprite)});
  _robot.Press({0, 0});
  EXPECT_EQ(sprite.Tint, (Color{0, 1, 0, 1}));
  _robot.Release();
  EXPECT_EQ(sprite.Tint, Color::White());
}

}  // namespace
}  // namespace zubo
