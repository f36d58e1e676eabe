// A computer rival in the campaign, driven like an online bot but cut off from the online lobby.
// No stage has one at present.
#pragma once

#include "bots/mp_bot_character_controller.h"

namespace zubo {

class CampaignBotCharacterController final : public MpBotCharacterController {
 public:
  static inline Event<> CampaignBotFinishedGame;

  // The strongest bot on the campaign's graph, seeded by the local player, started at once.
  void ConfigureAsRival(int64_t localUserId);
  // Also points the player's camera at the rival when it starts playing.
  void SetPlaying(bool isPlaying);

  void RestartPlayer(bool shouldRestartPosition) override;
  void Die(DeathReason reason, bool ignoreIsMortal) override;
  void RegisterEvents() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPlayerReachedEnd(PlayerControllerBase& player) override;
  // The rival follows no rejoin: the campaign has no match to come back to.
  void OnLocalPlayerRejoinedToMatch() override {}
};

}  // namespace zubo
