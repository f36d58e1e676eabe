// A spear that pokes out of the ground or the ceiling and withdraws again.
#pragma once

#include "race/hazards/hazard.h"

namespace zubo {

class GoldenSpear final : public Hazard {
 public:
  static constexpr float SinkDuration = 0.9f;
  static constexpr float RiseDuration = 0.45f;

  GoldenSpear() : Hazard(PowerUpType::StopJaw) {}

  // Before it first withdraws.
  float Delay = 0;
  float MovementDistance = 3;
  bool MoveDownward = true;
  float WaitAsRisenDuration = 1;
  float WaitAsSunkDuration = 1;
  // The local position when it is fully out. Left at zero, it is where the spear was placed.
  Vec2 InitialPosition{};
  std::string RiseClip = "Hazard_Spear";

 private:
  void SetUp() override;
  void Start() override;
  void Stop() override;
  void OnDisable() override;

  // `late` is how long ago each should have begun.
  void SinkAfter(float delay, float late);
  void RiseAfter(float delay, float late);
  Tween MoveBetween(float fromY, float toY, float seconds);
  void SetHeight(float y);
  void ListenForRaceStart();

  bool _hasInitialPosition = false;
  bool _isAudible = false;
  float _targetPositionY = 0;
  Tween _move;
};

}  // namespace zubo
