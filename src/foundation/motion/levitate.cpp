/*
 * Chains tweens that call each other on completion, each moving the object by the change in a
 * stored height.
 */
#include "foundation/motion/levitate.h"

namespace zubo {

void Levitate::SetValues(float moveAmount, float time) {
  _moveAmount = moveAmount;
  _halfMoveTime = time;
}

void Levitate::OnEnable() {
  if (!_randomStart) return Bob(_moveAmount);
  const float seconds = Random::Shared().Range(0.25f, 1.0f);
  // The parity of the milliseconds picks the direction: 0.5 s gives 500, even, so the sign of the
  // amount is kept.
  const float direction = TruncateToInt(seconds * 1000) % 2 == 1 ? -1 : 1;
  MoveTo(_moveAmount * direction, seconds).OnComplete(this, [this, seconds, amount = _moveAmount] {
    MoveTo(0, seconds).OnComplete(this, [this, amount] { Bob(amount); });
  });
}

void Levitate::OnDisable() {
  // Cancelled first, so that no tween moves the object after its offset is removed.
  _tween.Cancel();
  SetHeight(0);
}

void Levitate::Bob(float amount) {
  MoveTo(amount, _halfMoveTime).OnComplete(this, [this, amount] {
    MoveTo(0, _halfMoveTime).OnComplete(this, [this, amount] { Bob(amount); });
  });
}

Tween Levitate::MoveTo(float height, float seconds) {
  _tween = Tween::Value(this, _height, height, seconds, [this](float now) { SetHeight(now); });
  return _tween.Ease(Ease::InOutQuad);
}

void Levitate::SetHeight(float height) {
  // Going from 2 to 3 adds 1.
  const float rise = height - std::exchange(_height, height);
  Host().SetLocalPosition(Host().LocalPosition() + Vec2(0, rise));
}

}  // namespace zubo
