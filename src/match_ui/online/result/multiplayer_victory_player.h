// One place on the podium after an online race: the finisher dressed as they raced, their name and
// prize, and on the player's own place the experience that the race brought, with a level-up for
// each level gained. Setting up the player's own place credits the place's league reward.
#pragma once

#include "foundation/numbers/qen_number.h"
#include "match_ui/online/lobby/player_holder_manager.h"

namespace engine::ui {
class Box;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
struct InvitedAsFriendEvent;
enum class EquipmentId : int16_t;
enum class OpResult : uint8_t;

class MultiplayerVictoryPlayer : public PlayerHolderManager {
 public:
  // With the level reached.
  static inline Event<int> LeveledUp;

  // `ranking` is the finishing place, 0 for the winner.
  void InitializeZubo(const PlayerProfile& profile, int ranking);
  void SetInformationWindow(int ranking);
  bool IsLocalPlayer() const;
  bool ShouldShowInviteButton(const PlayerProfile& profile) const;
  void OnInviteButtonClicked();

 private:
  friend class PodiumBuilder;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void GameClientOnInvitedAsFriend(const InvitedAsFriendEvent& event);
  void OnEquipmentEquipped(OpResult result, EquipmentSetId set, EquipmentSlot slot, EquipmentId id);
  void OnExperienceCountStart();
  void OnExperienceQenNumberUpdate();
  void OnExperienceCountComplete();
  void OnLeveledUp(int newLevel);
  void MakeExperienceNumber();

  Vec2 _initialPosition{};
  // Made on first use, on `_localExperienceRewardText`.
  std::unique_ptr<QenNumber> _experienceQenNumber;
  Color _levelTextPrevColor;
  int32_t _lastLevel = 0;
  int32_t _requiredExperienceToNextLevel = 0;
  float _lastExperience = 0;
  float _levelUpTextDefaultPositionY = 0;
  double _experienceDelta = 0;
  int32_t _gainedExperience = 0;
  int32_t _levelUpCount = 0;
  bool _leveledUp = false;
  // Owns the subscriptions of the present showing.
  std::vector<Tween> _tweens;
  Handle<ui::Label> _localPrizeAmountText;
  Handle<ui::Label> _opponentPrizeAmountText;
  Handle<ui::Label> _localExperienceRewardText;
  Handle<ui::Label> _levelUpText;
  Handle<kit::PushButton> _addFriendButton;
  Handle<ui::Image> _informationBackground;
  Handle<ui::Image> _localPrizeImage;
  Handle<ui::Image> _opponentPrizeImage;
  Handle<Object> _opponentRewardContainer;
  Handle<Object> _localPlayerRewardContainer;
  Handle<Object> _informationContainer;
  Handle<ui::Label> _levelText;
  Handle<ui::Image> _levelCircle;
  const QenLog _log{"MultiplayerVictoryPlayer", DebugLevels::Debug};
};

}  // namespace zubo
