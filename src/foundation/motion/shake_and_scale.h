// Draws the eye to its object while enabled: a pulse, two wobbles and a rest, over and over.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class ShakeAndScale final : public Component {
 public:
  Vec2 UpScaleAmount{1.15f, 1.15f};
  Vec2 DownScaleAmount{0.95f, 0.95f};
  float AnimationShakeAngle = 7;
  float AnimationShakeTime = 0.05f;
  float AnimationScaleTime = 0.2f;
  float ShakeGap = 0.1f;
  float ShakeToScaleGap = 0.1f;
  float WaitTime = 2;

  // Runs at the start of each cycle, until the component is disabled.
  void SetOnStartAction(Action action) { _onStart = std::move(action); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Cycle();
  Routine Shake(float direction);
  Tween Play(const Tween& step);
  void ResetToDefault();

  Vec2 _defaultScale{1, 1};
  float _defaultRotation = 0;
  Action _onStart;
  Tween _tween;
};

}  // namespace zubo
