#include "race/hazards/sarkac_script.h"

#include "engine/physics/collider.h"

namespace zubo {

void SarkacScript::OnEnable() {
  const float pivot = Host().Position().y;
  float lowest = Infinity;
  for (const Collider* collider : Host().FindAllInChildren<Collider>()) {
    lowest = std::min(lowest, collider->Bounds().Min.y);
  }
  Radius = lowest == Infinity ? 0 : std::abs(pivot - lowest);
  Hazard::OnEnable();
}

void SarkacScript::OnDisable() {
  Stop();
  Hazard::OnDisable();
}

void SarkacScript::Start() {
  PlaySound(SwingAudioClip, SwingAttachment ? *SwingAttachment : Host());
  IsSwinging = true;
  Swing(false, Delay, StartLate());
}

void SarkacScript::Stop() {
  _swing.Cancel();
  StopSound(SwingAudioClip);
  Host().SetLocalRotation(0);
  IsSwinging = false;
}

// Each swing begins when the last should have ended, and not at the frame that saw it end, or the
// rhythm would slip by part of a frame a swing.
void SarkacScript::Swing(bool clockwise, float delay, float late) {
  Clockwise = clockwise;
  _swing = Tween::Rotate(this, clockwise ? -RotationAngle : RotationAngle, SwingDuration)
               .Delay(delay)
               .Ease(Ease::InOutCubic)
               .InSteps()
               .OnComplete(this, [this] { Swing(!Clockwise, 0, _swing.Overrun()); });
  _swing.Skip(late);
}

}  // namespace zubo
