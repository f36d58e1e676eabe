// The slots in which racers take part. They exist for as long as the main scene does.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"

namespace engine {
class SkeletonAnimation;
}

namespace zubo {

class CampaignCharacterController;
class CharacterController;
class InputController;
class MultiplayerCharacterController;
class SyncedCharacterController;

class PlayerControllerBase : public Component {
 public:
  virtual void Initialize(const zubo::PlayerProfile& playerProfile);
  virtual void EquipEquipments();
  void EnablePlayer();
  void DisablePlayer();

  // Who races here, as they were when the slot was initialised.
  std::optional<zubo::PlayerProfile> PlayerProfile;
  int PlayerId = 0;
  Handle<Object> Character;
  Handle<Object> PlayerIndicator;
  Handle<SkeletonAnimation> SkeletonAnimator;
  Handle<zubo::CharacterController> CharacterController;

 private:
  void SetPlayerActive(bool isActive);
};

// The local player.
class PlayerController final : public PlayerControllerBase {
 public:
  Handle<zubo::CampaignCharacterController> CampaignCharacterController;
  Handle<zubo::MultiplayerCharacterController> MultiplayerCharacterController;
  Handle<zubo::InputController> InputController;

 private:
  void OnAttach() override;
};

// A remote racer, or the campaign's replay ghost.
class OpponentController final : public PlayerControllerBase {
 public:
  Handle<SyncedCharacterController> MultiplayerCharacterController;
};

// A bot that this client drives.
class BotController final : public PlayerControllerBase {
 public:
  Handle<zubo::MultiplayerCharacterController> MultiplayerCharacterController;
};

}  // namespace zubo
