/*
 * Checks the interface by its pixels: each drawing test builds overlapping squares in pure
 * colours, renders a frame and reads the colour at a canvas point. Which colour shows tells which
 * canvas, camera, mask or fill won there. Two squares at half strength give a mix that can be told
 * from either. The last test needs no picture and compares sprites directly.
 */
#include "engine/render/camera.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class UiDrawingTest : public UiTest {
 protected:
  static Image& AddSquare(Parent parent, Color color, Vec2 position = {0, 0}) {
    Image& image = AddFill(parent, "Square", color);
    image.Bounds().Pin(Anchor::Center, position, {200, 200});
    return image;
  }

  // In tenths, such as "10 0 5".
  std::string ColorAt(Vec2 point) {
    // The frame must run before the capture, so that what the test has just changed is in the
    // picture.
    RunFrames();
    const Bitmap picture = CaptureScreen();
    // Test points have y upwards and the picture counts its rows downwards, hence the sign.
    const Vec2i at = Canvas::ToScreen({point.x, -point.y});
    const Pixel pixel = picture.At(at.x, at.y);
    const auto tenths = [](int channel) { return RoundToInt(10.0 * channel / Pixel::Full); };
    return fmt::format("{} {} {}", tenths(pixel.R), tenths(pixel.G), tenths(pixel.B));
  }
};

TEST_F(UiDrawingTest, CanvasesSortAmongEachOtherAndGroupsReachThroughThem) {
  auto& group = Add<Group>(Root(), "Group");
  Canvas& nested = AddCanvas(group, "Nested", 20);
  AddSquare(nested, Red);
  AddSquare(Root(), Green);
  Canvas& other = CreateCanvas("Other", 10);
  AddSquare(other, Blue);
  EXPECT_EQ(ColorAt({0, 0}), "10 0 0");

  // The group's alpha passes into the nested canvas although that sorts by itself: half red over
  // the blue of order 10.
  group.SetAlpha(0.5f);
  EXPECT_EQ(ColorAt({0, 0}), "5 0 5");
  other.SetEnabled(false);
  // Without its own order, the nested canvas is drawn at its place in the tree, below the green
  // square added after it.
  nested.ClearOrder();
  EXPECT_EQ(ColorAt({0, 0}), "0 10 0");
}

// Orders sort the canvases of one camera; a later camera draws over all of them, and the pointer
// finds what is drawn on top.
TEST_F(UiDrawingTest, ALaterCameraDrawsAndTakesThePointerAboveAnEarlierOnesCanvases) {
  const auto addCamera = [](Layer layer, int depth) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.OrthographicSize = Canvas::Height / 2;
    camera.CullingMask = layer;
    camera.Depth = depth;
  };
  constexpr Layer Panels{8};
  addCamera(Panels, 0);
  addCamera(Layer::Ui, 1);
  Canvas& early = CreateCanvas("Early", 50);
  early.Host().SetLayer(Panels);
  AddSquare(early, Red).Host().Add<Blocker>();
  Canvas& late = CreateCanvas("Late", 10);
  AddSquare(late, Blue).Host().Add<Blocker>();
  // The hit object is the square that carries the Blocker, so its parent names the canvas.
  const auto front = [] { return Pointer::Hit({0, 0})->Parent()->Name(); };
  EXPECT_EQ(ColorAt({0, 0}), "0 0 10");
  EXPECT_EQ(front(), "Late");

  // Under one camera the orders decide again, and 50 is above 10.
  late.Host().SetLayer(Panels);
  EXPECT_EQ(ColorAt({0, 0}), "10 0 0");
  EXPECT_EQ(front(), "Early");
}

TEST_F(UiDrawingTest, MasksClipAndLockedButtonsAreShaded) {
  auto& mask = Add<Mask>(Root(), "Mask");
  mask.Bounds().SetSize({100, 100});
  auto& button = Add<Button>(mask, "Button");
  AddSquare(button, Red);
  button.SetInteractable(false);
  // The mask ends at 50 from the centre while the square reaches 100, so the two points lie on
  // either side of the cut.
  EXPECT_EQ(ColorAt({40, 0}), "6 0 0");
  EXPECT_EQ(ColorAt({60, 0}), "0 0 0");
}

TEST_F(UiDrawingTest, AFillGrowsInItsDirection) {
  struct Case {
    FillDirection Direction;
    Vec2 Inside;
    Vec2 Outside;
  };
  Image& image = AddSquare(Root(), Red);
  image.SetFillAmount(0.3f);
  using enum FillDirection;
  // 0.3 of 200 is 60, so Right covers x from -100 to -40 and Down covers y from 100 to 40. The
  // round fills cover 108 degrees from the top: clockwise, the inside point is at about 99 degrees
  // and the outside one at about 117.
  for (const Case& it :
       {Case{Right, {-50, 0}, {-30, 0}}, Case{Down, {0, 50}, {0, 30}},
        Case{Clockwise, {90, -15}, {90, -45}}, Case{CounterClockwise, {-90, 90}, {20, 90}}}) {
    image.Fill = it.Direction;
    EXPECT_EQ(ColorAt(it.Inside), "10 0 0") << static_cast<int>(it.Direction);
    EXPECT_EQ(ColorAt(it.Outside), "0 0 0") << static_cast<int>(it.Direction);
  }
}

TEST_F(UiDrawingTest, ALatePictureDoesNotReplaceANewerOne) {
  auto& image = Add<Image>(Root(), "Avatar");
  // Each call hands out a callback for one awaited picture, and a newer call makes the older
  // callback do nothing.
  const auto stale = image.ExpectSprite();
  const auto fresh = image.ExpectSprite();
  fresh(Sprite::SoftDot());
  stale(Sprite::White());
  EXPECT_EQ(image.GetSprite(), Sprite::SoftDot());
}

}  // namespace
}  // namespace engine::ui
