#include "race/hazards/golden_mouth.h"

#include "race/layers.h"

namespace zubo {

void GoldenMouth::SetUp() { _upperChinInitialPosition = UpperChin->LocalPosition(); }

void GoldenMouth::Start() { CloseAfter(WaitAsOpenedDuration + Delay); }

void GoldenMouth::Stop() {
  StopSound(CrushingColumnClip);
  _move.Cancel();
  _shake.Finish();
  if (UpperChin && _upperChinInitialPosition)
    UpperChin->SetLocalPosition(*_upperChinInitialPosition);
}

void GoldenMouth::OnDisable() {
  Stop();
  Hazard::OnDisable();
}

void GoldenMouth::CloseAfter(float delay) {
  UpperChin->SetTag(Tags::Dead);
  _move = Tween::MoveY(UpperChin, LowerChin->Position().y + ClosedHeight, CloseMouthDuration)
              .Delay(delay)
              .Ease(Ease::InQuad)
              .OnComplete(this, &GoldenMouth::Open);
}

void GoldenMouth::Open() {
  Shake();
  UpperChin->SetTag(Tags::Block);
  PlaySound(CrushingColumnClip, Host());
  _move =
      Tween::MoveLocalY(UpperChin, _upperChinInitialPosition.value_or(Vec2()).y, OpenMouthDuration)
          .Delay(WaitAsClosedDuration)
          .Ease(Ease::InQuad)
          .OnComplete(this, [this] { CloseAfter(WaitAsOpenedDuration); });
}

void GoldenMouth::Shake() {
  constexpr float Distance = 0.2f;
  constexpr float Duration = 0.5f;
  const Vec2 rest = Host().Position();
  Host().SetPosition(rest + Vec2(Distance, 0));
  _shake = Tween::MoveX(this, rest.x, Duration).Ease(Ease::OutElastic);
}

}  // namespace zubo
