// A pendulum. Its object is the pivot, and the colliders on its children are what swings.
#pragma once

#include "race/hazards/hazard.h"

namespace zubo {

class SarkacScript final : public Hazard {
 public:
  SarkacScript() : Hazard(PowerUpType::StopSwing) {}

  float InverseSwingDuration() const { return 1 / SwingDuration; }

  // Before the first swing.
  float Delay = 0;
  // It reaches this many degrees to either side.
  float RotationAngle = 60;
  // From one side to the other.
  float SwingDuration = 3;
  std::string SwingAudioClip = "Hazard_Swing";
  // What the sound follows; the pivot if unset.
  Handle<Object> SwingAttachment;

  bool IsSwinging = false;
  // True on the way to minus `RotationAngle`.
  bool Clockwise = false;
  // From the pivot down to the bottom of its lowest collider.
  float Radius = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Stop() override;

  // `late` is how long ago it should have begun.
  void Swing(bool clockwise, float delay, float late);

  Tween _swing;
};

}  // namespace zubo
