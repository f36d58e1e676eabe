// The numbers of one racer's swing, climb, walk and fragility. A builder hands them in, so that a
// bot or a test may race with others.
#pragma once

namespace zubo {

struct RacerTuning {
  static constexpr float RestingWalkingSpeed = 6;

  // The speeds above which a hit kills.
  float HitBlockSpeedThreshold = 11;
  float PendulumFragility = 4;
  // Rope climbed in one step for each unit of vertical input.
  float VerticalSpeed = 0.1f;
  float MaxHorizontalDrag = 2;
  float InverseHorizontalDragResolution = 0.08f;
  float RepulseBackSpeed = 10;
  // The swing's force for each unit of horizontal input.
  float HorizontalSpeed = 5.5f;
  float BackSwipeThreshold = -0.2f;
  float VerticalSwipeThreshold = 0;
  float HorizontalSweepThreshold = 50;
  float ScreenHeightLimit = 7;
  float MinVelocityX = -30;
  float MaxVelocityX = 60;
  float TotalVerticalThreshold = 0;
  // Degrees from straight up within which a contact's normal counts as ground.
  float MaxAngleOfIncidence = 30;
  float WalkingSpeed = RestingWalkingSpeed;
};

}  // namespace zubo
