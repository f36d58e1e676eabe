// The local racer in the campaign: it collects bananas, and is what the power-ups act on.
#pragma once

#include "race/character/character_controller.h"

namespace zubo {

class CampaignCharacterController final : public CharacterController {
 public:
  void RestartPlayer(bool shouldRestartPosition) override;
  void DeathOperations(DeathReason reason) override;

  void UsePowerup() { _isPowerupUsed = true; }
  // In this attempt.
  bool IsPowerupUsed() const { return _isPowerupUsed; }
  void TutanBirdFly(Object& tutanBird);
  void TutanBirdLand();
  void HeadStart(Vec2 targetPosition);

  // With the bird, and with the banana.
  Event<Object&> StartedFlyingWithTutan;
  Event<Object&> BananaGathered;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void OnLevelStarted(EpisodeType episode, int stage);
  void Gather(Object& banana);
  void SetFlying(bool isFlying);

  float _defaultCameraSmoothness = 0;
  float _defaultPendulumFragility = 0;
  bool _isPowerupUsed = false;
};

}  // namespace zubo
