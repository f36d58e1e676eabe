// A bird carries the racer to the stage's head-start point, at the cost of some of the time.
#pragma once

#include "spells/power_ups/power_up_base.h"

namespace engine {
class SkeletonAnimation;
}

namespace zubo {

class TutanBirdPowerUp final : public PowerUpBase {
 public:
  TutanBirdPowerUp() : PowerUpBase(PowerUpType::TutanBird) {}

  void Use() override;
  // Later attempts begin at the head-start point, without another flight.
  void OnUsedLevelStart() override;

  // On an inactive object, at the place from which the bird flies in.
  Handle<SkeletonAnimation> TutanBirdAnimation;

 private:
  void OnStart() override;

  void TutanBirdFly();
  void GoToStone();
  void TutanBirdLand();
  void PutBirdAway();
  void MoveBird(float fromX, float toX, float seconds, void (TutanBirdPowerUp::*then)());
  static float HeadStartX();

  float _initialBirdPosition = 0;
  Tween _birdTween;
  Tween _characterTween;
  Tween _barTween;
};

}  // namespace zubo
