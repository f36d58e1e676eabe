// A jet of fire that erupts again and again.
#pragma once

#include "race/hazards/hazard.h"

namespace engine {
class SkeletonAnimation;
}

namespace zubo {

class Puskurme final : public Hazard {
 public:
  // In each eruption the deadly part travels between these local heights, and then jumps back.
  static constexpr float RestingHeight = -0.35f;
  static constexpr float PeakHeight = 2.92f;
  static constexpr float RiseDuration = 0.6f;

  Puskurme() : Hazard(PowerUpType::StopFire) {}

  // Its "animation" is one eruption.
  Handle<SkeletonAnimation> PuskurtmeAnim;
  // Has a box trigger, and the tag "Fire".
  Handle<Object> FireCollision;
  std::string FireClip = "Hazard_Flame";
  // Before the first eruption.
  float StartDelay = 0;
  // From the start of one eruption to the start of the next.
  float Delay = 3;

 private:
  void SetUp() override;
  void Start() override;
  void Stop() override;
  void OnDisable() override;

  void SetBurning(bool isBurning);
  void OnEruptionStarted();
  void RaiseCollider();
  void LowerCollider();

  Tween _rise;
};

}  // namespace zubo
