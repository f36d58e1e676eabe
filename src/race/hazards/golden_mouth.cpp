/*
 * Drives the jaw in an endless cycle: `CloseAfter` and `Open` start each other when their tweens
 * complete, both using `_move`. Each passes on its overrun, which the next one skips. With the
 * default wait, a bite takes 1 + 0.3 + 2 + 0.6 = 3.9 seconds.
 */
#include "race/hazards/golden_mouth.h"

#include "race/layers.h"

namespace zubo {

void GoldenMouth::SetUp() { _upperChinInitialPosition = UpperChin->LocalPosition(); }

void GoldenMouth::Start() { CloseAfter(WaitAsOpenedDuration + Delay, StartLate()); }

void GoldenMouth::Stop() {
  StopSound(CrushingColumnClip);
  _move.Cancel();
  // Finished, not cancelled, so the head ends at its resting place. `Shake` takes the current
  // position as rest, and a leftover offset would add up from bite to bite.
  _shake.Finish();
  if (UpperChin && _upperChinInitialPosition)
    UpperChin->SetLocalPosition(*_upperChinInitialPosition);
}

void GoldenMouth::OnDisable() {
  Stop();
  Hazard::OnDisable();
}

// Each part of a bite begins when the one before should have ended, so that the bites keep
// their rhythm whatever the frames.
void GoldenMouth::CloseAfter(float delay, float late) {
  UpperChin->SetTag(Tags::Dead);
  // The closed height is measured in world space from the lower jaw, while `Open` returns to a
  // local height.
  _move = Tween::MoveY(UpperChin, LowerChin->Position().y + ClosedHeight, CloseMouthDuration)
              .Delay(delay)
              .Ease(Ease::InQuad)
              .InSteps()
              .OnComplete(this, [this] { Open(_move.Overrun()); });
  _move.Skip(late);
}

void GoldenMouth::Open(float late) {
  Shake(late);
  UpperChin->SetTag(Tags::Block);
  PlaySound(CrushingColumnClip, Host());
  _move =
      Tween::MoveLocalY(UpperChin, _upperChinInitialPosition.value_or(Vec2()).y, OpenMouthDuration)
          .Delay(WaitAsClosedDuration)
          .Ease(Ease::InQuad)
          .InSteps()
          .OnComplete(this, [this] { CloseAfter(WaitAsOpenedDuration, _move.Overrun()); });
  _move.Skip(late);
}

void GoldenMouth::Shake(float late) {
  constexpr float Distance = 0.2f;
  constexpr float Duration = 0.5f;
  const Vec2 rest = Host().Position();
  Host().SetPosition(rest + Vec2(Distance, 0));
  _shake = Tween::MoveX(this, rest.x, Duration).Ease(Ease::OutElastic).InSteps().Skip(late);
}

}  // namespace zubo
