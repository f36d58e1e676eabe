/*
 * Takes a bubble through filling, placing, growing, bobbing and shrinking, with one scale tween
 * and one hide timer as the shared state. `Show` leads to `Grow`, whose tween ends in
 * `OnFullyShown`, which starts the bobbing and the timer. The timer, a tap or the same target
 * again leads to `Hide`, whose tween ends in `PutAway`. `Show`, `Hide` and `PutAway` go through
 * `StopMoving` before they start anything new, so that a leftover tween or timer can't disturb the
 * next stage.
 */
#include "ui_framework/widgets/tooltip_view.h"

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "foundation/motion/levitate.h"
#include "ui_framework/widgets/layout_helper.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

constexpr std::string_view Sound = "Menu_Tooltip";
// Above its screen and out of the clip of a list that it travels with, but below the next layer.
constexpr int OrdersAboveScreen = 20;

}  // namespace

void TooltipView::OnCreate() {
  Bubble.Levitator->SetEnabled(false);
  Host().SetActive(false);
}

void TooltipView::OnEnable() {
  Audio::Play(Sound);
  if (Bubble.Tracker) {
    Bubble.Tracker->MouseDown.Subscribe(WhileEnabled(this), &TooltipView::OnTouchedToBubble);
  }
}

void TooltipView::OnDisable() { Audio::Play(Sound); }

void TooltipView::Show(Object& selectionTransform, Action initialization, Vec2 shifting, Vec2 gap) {
  if (!_isInteractable || !Bubble.Container) return;
  const Handle<Object> target = selectionTransform;
  const bool isShown = Host().IsActiveSelf();
  if (isShown && target == _lastTarget) {
    // The levitator is on only while the bubble stands fully grown, so a repeated request during
    // growing or shrinking is ignored.
    if (Bubble.Levitator->IsEnabled()) Hide();
    return;
  }
  _lastTarget = target;
  if (isShown && (_scaleTween.IsRunning() || _hideTimer)) {
    // The lambda keeps a handle, as the target may be gone by the time the bubble has shrunk.
    Hide([this, target, initialization = std::move(initialization), shifting, gap] {
      if (target) Show(*target, initialization, shifting, gap);
    });
    // Must follow `Hide`, whose `StopMoving` sets it to true. Further calls of `Show` are refused
    // until the bubble has shrunk.
    _isInteractable = false;
    return;
  }
  StopMoving();
  // The texts come first, since the bubble's place depends on its size.
  if (initialization) initialization();
  SetPosition(selectionTransform.Position() + shifting, gap);
  Grow();
}

void TooltipView::Grow() {
  Object& bubble = Bubble.Container->Host();
  if (const auto* screen = Host().FindInParents<ui::Canvas>()) {
    bubble.GetOrAdd<ui::Canvas>().SetOrder(screen->Order() + OrdersAboveScreen);
  }
  // An earlier `Hide` left the bubble at its default scale, so it is shrunk before the object
  // becomes active.
  bubble.SetLocalScale(0);
  Host().SetActive(true);
  _scaleTween = Tween::Scale(bubble, DefaultScale, TweenTime)
                    .Ease(Ease::OutBack)
                    .InRealTime()
                    .OnComplete(this, &TooltipView::OnFullyShown);
}

void TooltipView::OnFullyShown() {
  Bubble.Levitator->SetEnabled(true);
  // The time to live counts from full size: with the defaults, shrinking starts 0.25 + 3 = 3.25
  // seconds after growing began.
  _hideTimer = CoroutineController::Instance().StartChildCoroutine(HideWhenDue());
}

Routine TooltipView::HideWhenDue() {
  co_await RealSeconds(TimeToLive);
  Hide();
}

void TooltipView::Hide(Action onComplete) {
  StopMoving();
  if (!Bubble.Container) return;
  _scaleTween = Tween::Scale(Bubble.Container, 0, TweenTime)
                    .Ease(Ease::InBack)
                    .InRealTime()
                    .OnComplete(this, [this, onComplete = std::move(onComplete)] {
                      PutAway(DefaultScale, onComplete);
                    });
}

void TooltipView::HideImmediate(const Action& onComplete) { PutAway(Vec2(0), onComplete); }

void TooltipView::PutAway(Vec2 scale, const Action& onComplete) {
  StopMoving();
  Host().SetActive(false);
  if (Bubble.Container) {
    SetParent(nullptr);
    Bubble.Container->Host().SetLocalScale(scale);
  }
  // Comes last, since a waiting `Show` may run here. With the object still active, it would take
  // its target for a repeated one and return.
  if (onComplete) onComplete();
}

void TooltipView::StopMoving() {
  if (Bubble.Levitator) Bubble.Levitator->SetEnabled(false);
  _scaleTween.Cancel();
  std::exchange(_hideTimer, nullptr).Stop();
  _isInteractable = true;
}

void TooltipView::SetToolTipText(ui::Label& text, std::string_view localizedText) {
  if (!localizedText.empty()) text.SetMarkup(localizedText);
  text.Host().SetActive(!localizedText.empty());
}

void TooltipView::SetParent(Object* parent) {
  Object& bubble = Bubble.Container->Host();
  bubble.SetParent(parent ? parent : &Host(), Keep::World);
  bubble.SetAsLastSibling();
}

void TooltipView::ForceUpdateLayout(bool isOneFrameAfter) {
  LayoutHelper::ForceRebuildLayoutImmediate(Bubble.Container->Host(), isOneFrameAfter);
}

void TooltipView::SetPosition(Vec2 position, Vec2 gapAmount) {
  _log.Debug(fmt::format("PositionX: {}", position.x));
  // The width that `PivotXFor` reads must already fit the new texts.
  ForceUpdateLayout();
  const bool isAbove = position.y < Host().Position().y;
  position += isAbove ? gapAmount : -gapAmount;
  // The pivot is the spot of the bubble that lies on the point, and the arrow is anchored there
  // too. A height of 0 puts the bottom edge on the point, so the bubble rises from it; 1 makes it
  // hang below.
  const Vec2 pivot{PivotXFor(position), isAbove ? 0 : 1};
  Bubble.Container->SetPivot(pivot).Host().SetPosition(position);

  Bubble.BottomArrow->Host().SetActive(isAbove);
  Bubble.UpperArrow->Host().SetActive(!isAbove);
  (isAbove ? Bubble.BottomArrow : Bubble.UpperArrow)->Bounds().SetAnchors(pivot, pivot);
}

// The bubble slides towards the middle of the area, and further if it would stick out, but never so
// far that the arrow reaches its rounded corner.
float TooltipView::PivotXFor(Vec2 position) const {
  const Rect area = ui::BoxOf(*this).Area();
  const float width = Bubble.Container->Width();
  // Either size is a divisor below, so the bubble is centred when one of them is missing.
  if (area.IsEmpty() || width <= 0) return 0.5f;
  const float x = Host().WorldToLocal(position).x;
  float pivot = 0.5f + (x - area.Center().x) / area.Width() * 0.5f;
  // For an area from -5 to 5, a bubble 4 wide and x = 4.5, the slide gives 0.725, but the right
  // edge needs at least 1 - 0.5 / 4 = 0.875, which puts that edge at exactly 5.
  pivot = std::min(std::max(pivot, 1 - (area.Max.x - x) / width), (x - area.Min.x) / width);
  // The cap of a half keeps the lower limit of the clamp from passing the upper one when the arrow
  // is wide.
  const float corner = std::min(Bubble.UpperArrow->Bounds().Width() / width, 0.5f);
  return std::clamp(pivot, corner, 1 - corner);
}

}  // namespace zubo
