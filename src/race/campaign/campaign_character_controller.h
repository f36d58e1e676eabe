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
  // Keeps HOLD until the next stage starts.
  void HoldForStage(StatusHold hold) { _stageHolds.push_back(std::move(hold)); }

  // With the bird, and with the banana.
  Event<Object&> StartedFlyingWithTutan;
  Event<Object&> BananaGathered;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void OnLevelStarted(EpisodeType episode, int stage);
  void Gather(Object& banana);
  void SetFlying(bool isFlying);

  float _defaultCameraSmoothness = 0;
  // What the stage and the power-ups bought for it put on the racer.
  std::vector<StatusHold> _stageHolds;
  std::vector<StatusHold> _flightHolds;
  // Outlasts a disable, as the flight's other holds do not.
  StatusHold _flightFreeze;
  bool _isPowerupUsed = false;
};

}  // namespace zubo
