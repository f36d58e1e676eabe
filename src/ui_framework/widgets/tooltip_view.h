// The base of the bubbles that point at an item, bob, and go away after a while or on a tap.
#pragma once

#include <string_view>

#include "engine/ui/box.h"
#include "foundation/prelude.h"

namespace engine::ui {
class Graphic;
class Label;
}  // namespace engine::ui

namespace zubo {

class Levitate;
class PointerEventTracker;

// Its own box is the area that the bubble keeps within. It runs in real time. `kit::AddTooltip`
// builds one. A subclass that overrides a callback calls the base.
class TooltipView : public Component {
 public:
  struct Parts {
    // The bubble: a column, to which a subclass adds its texts.
    Handle<ui::Box> Container;
    Handle<ui::Graphic> Board;
    Handle<ui::Graphic> UpperArrow;
    Handle<ui::Graphic> BottomArrow;
    // May be absent.
    Handle<PointerEventTracker> Tracker;
    Handle<Levitate> Levitator;
  };

  Parts Bubble;
  Vec2 DefaultScale{1, 1};
  float TweenTime = 0.25f;
  float TimeToLive = 3;

  // Points at the target's position plus `shifting`, from `gap` away. `initialization` fills the
  // bubble. The same target again hides it; for another it shrinks away and grows there.
  void Show(Object& selectionTransform, Action initialization, Vec2 shifting = {}, Vec2 gap = {});
  // These call off a move to another target.
  void Hide(Action onComplete = {});
  void HideImmediate(const Action& onComplete = {});

  // The text is markup. The label is hidden when it is empty.
  static void SetToolTipText(ui::Label& text, std::string_view localizedText);
  // Lets the bubble travel with a list cell until it hides. Null brings it back.
  void SetParent(Object* parent);
  void ForceUpdateLayout(bool isOneFrameAfter = false);
  // Above a point in the lower half of the tooltip's area, and below any other.
  void SetPosition(Vec2 position, Vec2 gapAmount = {});

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTouchedToBubble() { Hide(); }
  void Grow();
  void OnFullyShown();
  // Hides the bubble at once, and leaves it at this scale.
  void PutAway(Vec2 scale, const Action& onComplete);
  Routine HideWhenDue();
  void StopMoving();
  float PivotXFor(Vec2 position) const;

  bool _isInteractable = true;
  Handle<Object> _lastTarget;
  RoutineHandle _hideTimer;
  Tween _scaleTween;
  QenLog _log{"TooltipView", DebugLevels::Debug};
};

}  // namespace zubo
