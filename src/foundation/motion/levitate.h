// Bobs its object up and down while enabled, and puts it back when disabled.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// The bobbing is added to the object's position, so the object may be moved meanwhile.
class Levitate final : public Component {
 public:
  // A random start first makes one trip up or down at a pace of its own, so that neighbours are out
  // of step.
  explicit Levitate(float moveAmount, float halfMoveTime = 0.5f, bool randomStart = false)
      : _moveAmount(moveAmount), _halfMoveTime(halfMoveTime), _randomStart(randomStart) {}

  // The amount counts from the next enabling, the time from the next half cycle.
  void SetValues(float moveAmount, float time);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Bob(float amount);
  Tween MoveTo(float height, float seconds);
  void SetHeight(float height);

  float _moveAmount;
  float _halfMoveTime;
  bool _randomStart;
  float _height = 0;
  Tween _tween;
};

}  // namespace zubo
