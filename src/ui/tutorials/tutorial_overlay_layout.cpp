/*
 * Builds the whole tree of the tutorial overlay in code and stores each part in the overlay's
 * handles, which its other methods then move, show and hide. The parts lie on three canvases under
 * the overlay's host: the darkening at order 250, the input blocker at 252 and the guide at 270.
 * The gap at 260 is LiftedOrder, so a target lifted to it lies above the shade and beneath the
 * outline, arrow, Zuvu and bubble.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui.h"
#include "ui/kit/kit.h"
#include "ui/tutorials/tutorial_list.h"
#include "ui/tutorials/tutorial_overlay.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {

using namespace kit;

// Takes the taps that miss the lifted target, so that only it can be used.
class TutorialDarkening : public Component, public ui::PressHandler {
 public:
  explicit TutorialDarkening(TutorialOverlay& overlay) : _overlay(overlay) {}
  void OnPointerDown(const ui::PointerEvent& /*event*/) override {
    // The handle is tested first, since a press may still arrive once the overlay is gone.
    if (_overlay) _overlay->OnDarkeningPressed();
  }

 private:
  Handle<TutorialOverlay> _overlay;
};

namespace {

// The alpha of 0.62 lets 38 percent of the screen beneath show through.
constexpr Color Shade{0.06f, 0.04f, 0.14f, 0.62f};
constexpr float ZuvuScale = 0.62f;
constexpr Vec2 BubbleSize{760, 230};

}  // namespace

void BuildTutorialOverlayLayout(TutorialOverlay& overlay) {
  Object& host = overlay.Host();
  ui::Canvas& darkening = AddOverlayCanvas(host, "TutorialCanvas", TutorialOverlay::DarkeningOrder);
  overlay._darkeningCanvas = darkening;
  ui::Image& shade = ui::AddFill(darkening, "Darkening", Shade);
  shade.Host().Add<TutorialDarkening>(overlay);
  overlay._darkening = shade;

  // Order 250 + 2 = 252 puts the blocker over the darkening but still below LiftedOrder and the
  // guide.
  ui::Canvas& blocker =
      AddOverlayCanvas(host, "TutorialInputBlocker", TutorialOverlay::DarkeningOrder + 2);
  ui::AddBlocker(blocker, "Blocker");
  blocker.Host().SetActive(false);
  overlay._inputBlocker = blocker.Host();

  ui::Canvas& guide = AddOverlayCanvas(host, "TutorialGuide", TutorialOverlay::GuideOrder);
  overlay._guideCanvas = guide;
  // The guide lies above the lifted target, so if it took the pointer, the outline or the bubble
  // could swallow the tap that the lesson waits for.
  guide.Host().Add<ui::Group>().TakesPointer = false;

  ui::Image& outline = AddPlate(guide, "TargetOutline", Plate::Outline);
  outline.SetTint(Palette::Gold);
  outline.Bounds().Place(Anchor::Center, {0, 0}, {200, 200});
  // Swings between full alpha and 0.45, 0.6 seconds each way, on real time so that a stopped game
  // clock does not freeze it.
  Tween::Alpha(outline, 0.45f, 0.6f).Ease(Ease::InOutSine).PingPong().InRealTime();
  overlay._outline = outline;

  ui::Box& arrowPivot = ui::AddBox(guide, "TutorialArrow").Place(Anchor::Center, {0, 0}, {0, 0});
  ui::Image& arrow = ui::AddImage(arrowPivot, "Arrow", "tutorials/arrow");
  arrow.Bounds().Place(Anchor::Bottom, {0, 0}, {110, 108}).SetPivot({0.5f, 0});
  // The bobbing moves the image inside its box, 26 units up and back, so it never fights with the
  // overlay's placing of the box itself.
  Tween::MoveAnchoredY(arrow.Bounds(), 26, 0.45f).Ease(Ease::InOutSine).PingPong().InRealTime();
  // The arrow's box is its pivot, which the overlay places at the target's edge.
  overlay._arrow = arrowPivot;
  overlay._arrowImage = arrow;

  ui::Box& icon = ui::AddBox(guide, "ZuvuIcon").Place(Anchor::Bottom, {-600, 30}, {190, 300});
  icon.SetPivot({0.5f, 0});
  auto& zuvu = ui::Add<ui::SkeletonGraphic>(icon, "Zuvu", "zuvu");
  zuvu.Bounds().Place(Anchor::Bottom, {0, 0}, {0, 0});
  zuvu.Host().SetLocalScale(ZuvuScale);
  zuvu.Tracks().Set(6, "ZuvuIdle", true);
  // Zuvu comes on with a lesson and leaves after the last one, so that with none under way it
  // hides nothing of the screen below.
  icon.Host().SetActive(false);
  overlay._icon = icon;
  overlay._zuvu = zuvu;

  ui::Image& thumb = ui::AddImage(guide, "LeftThumb", "tutorials/thumb");
  thumb.Bounds().Place(Anchor::BottomLeft, {330, 330}, {150, 150});
  thumb.Host().SetActive(false);
  overlay._leftThumb = thumb;

  ui::Image& bubble = AddPlate(guide, "SpeechBubble", Plate::Card, BubbleSize);
  bubble.Bounds().Place(Anchor::Bottom, {0, 150}, BubbleSize);
  overlay._textBackground = bubble.Bounds();
  ui::Image& notch = ui::AddImage(bubble, "Notch", "tutorials/bubble_notch");
  // Hung on the bubble's left edge, the side on which Zuvu's box stands at x -600.
  notch.Bounds().Place(Anchor::Left, {-40, -40}, {70, 70});
  overlay._notch = notch.Bounds();
  ui::Label& text = AddText(bubble, "TutorialText", Inked(FontSize::Body));
  // Stretched rather than sized, so the text follows when the bubble is narrowed. At full size the
  // margins leave it 760 - 80 = 680 by 230 - 52 = 178.
  text.Bounds().Stretch({40, 26, 40, 26});
  overlay._text = text;
}

}  // namespace zubo
