// A golden head whose upper jaw slams down on the lower one.
#pragma once

#include <optional>

#include "race/hazards/hazard.h"

namespace zubo {

// The upper jaw is deadly while it waits and falls, and a plain block while it rests and rises.
class GoldenMouth final : public Hazard {
 public:
  static constexpr float CloseMouthDuration = 0.3f;
  static constexpr float WaitAsClosedDuration = 2;
  static constexpr float OpenMouthDuration = 0.6f;
  // When closed, the upper jaw's origin is this far above the lower one's.
  static constexpr float ClosedHeight = 7.63f;

  GoldenMouth() : Hazard(PowerUpType::StopJaw) {}

  // An extra wait before the first bite.
  float Delay = 0;
  float WaitAsOpenedDuration = 1;
  std::string CrushingColumnClip = "Hazard_Crush";
  Handle<Object> LowerChin;
  Handle<Object> UpperChin;

 private:
  void SetUp() override;
  void Start() override;
  void Stop() override;
  void OnDisable() override;

  // `late` is how long ago each should have begun.
  void CloseAfter(float delay, float late);
  void Open(float late);
  void Shake(float late);

  std::optional<Vec2> _upperChinInitialPosition;
  Tween _move;
  Tween _shake;
};

}  // namespace zubo
