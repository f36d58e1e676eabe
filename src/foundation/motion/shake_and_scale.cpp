/*
 * The pose captured at creation is the base for the shakes and for every reset. Play leaves the
 * latest tween in one shared handle, which is what lets a reset stop the motion under way.
 */
#include "foundation/motion/shake_and_scale.h"

#include "engine/ui/box.h"

namespace zubo {

void ShakeAndScale::OnCreate() {
  _defaultScale = Host().LocalScale();
  _defaultRotation = Host().LocalRotation();
}

void ShakeAndScale::OnEnable() { StartRoutine(WhileEnabled(this), Cycle()); }

void ShakeAndScale::OnDisable() {
  _onStart = nullptr;
  ResetToDefault();
}

Routine ShakeAndScale::Cycle() {
  ResetToDefault();
  while (true) {
    if (_onStart) _onStart();
    for (const Vec2& scale : {UpScaleAmount, DownScaleAmount, Vec2(1)}) {
      co_await Play(Tween::Scale(this, scale, AnimationScaleTime));
    }
    co_await Seconds(ShakeToScaleGap);
    co_await Shake(1);
    co_await Seconds(ShakeGap);
    co_await Shake(-1);
    co_await Seconds(WaitTime);
  }
}

Routine ShakeAndScale::Shake(float direction) {
  // `side` scales the angle from rest and `beats` the time. With the defaults the turns go to 7,
  // -7, 7 and 0 in 1, 2, 2 and 1 beats: a double swing gets double time, and one shake lasts 0.3
  // seconds.
  const auto turn = [this, direction](float side, float beats) {
    const float angle = _defaultRotation + AnimationShakeAngle * direction * side;
    return Play(Tween::Rotate(this, angle, AnimationShakeTime * beats));
  };
  co_await turn(1, 1);
  co_await turn(-1, 2);
  co_await turn(1, 2);
  co_await turn(0, 1);
}

Tween ShakeAndScale::Play(const Tween& step) { return _tween = step.Ease(Ease::InOutQuad); }

void ShakeAndScale::ResetToDefault() {
  // Cancelled first, since a running tween could write over the restored pose.
  _tween.Cancel();
  if (!Host().Find<ui::Box>()) return;
  Host().SetLocalRotation(_defaultRotation);
  Host().SetLocalScale(_defaultScale);
}

}  // namespace zubo
