// The fifteen task handlers, one for each kind of task. Each hears the events that tell of its kind
// of deed, makes a record of each, and lets the shared rules weigh it for every entry it holds.
#pragma once

#include "models/economy/reward.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/op_result.h"
#include "progression/quests/base_task_handler.h"

namespace zubo {

// Named only through pointers and references below, so declarations are enough; a source file that
// reads their members needs the full definitions.
struct CampaignProgress;
struct FinishCampaignLevelResponse;
struct FriendInvitationRespondEvent;
struct MatchResultLobbyEvent;
struct PlayerProfile;

// Ties a handler class to one kind at compile time, so the kind cannot change while the game runs.
// A new kind needs a class here and a case in CreateHandler, or the registry leaves it out.
template <TaskType Kind>
class TaskHandlerOf : public BaseTaskHandler {
 public:
  // The stage handlers pass this value to StageRecord to pick their own deed from the finish.
  zubo::TaskType AllowedTaskType() const final { return Kind; }

 protected:
  // The player of this device.
  static std::int64_t Player();
};

// Only a stage finish that the server recorded counts, for its stars as for the stage and deaths.
class CollectStarsTaskHandler final : public TaskHandlerOf<TaskType::CollectStars> {
  // These overrides are private here, yet the base can still call them, because access is checked
  // against the class through which a virtual method is called. The event methods are private too;
  // their addresses are taken inside the class's own methods.
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnCampaignLevelUpdated(OpResult result, const FinishCampaignLevelResponse* finish,
                              const CampaignProgress& oldProgress);
};

// Makes one record at most for each match result, and only where the result yields one for this
// player.
class CompletePvPMatchesTaskHandler final : public TaskHandlerOf<TaskType::CompletePvPMatches> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnMatchResultReceived(const MatchResultLobbyEvent& result);
};

class JoinPvPWithFriendsTaskHandler final : public TaskHandlerOf<TaskType::JoinPvPWithFriends> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnPartyInvitationResponded(const PlayerProfile& profile, bool accepted);
  void OnLobbyStatusChanged(PartyLobbyState state);
};

class InviteFriendsTaskHandler final : public TaskHandlerOf<TaskType::InviteFriends> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnRespondedByInvitedUser(const FriendInvitationRespondEvent& answer);
  void OnOwnRespond(const PlayerProfile& profile, const FriendInvitationRespondEvent& answer);
  // Shared end of both event methods: userIsInviter is true when the other side answered the
  // player's invitation and false when the player answered one.
  void Dispatch(bool userIsInviter, std::int64_t otherUser, bool accepted);
};

class CompleteCampaignLevelTaskHandler final
    : public TaskHandlerOf<TaskType::CompleteCampaignLevel> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnCampaignLevelUpdated(OpResult result, const FinishCampaignLevelResponse* finish,
                              const CampaignProgress& oldProgress);
};

class LevelUpTaskHandler final : public TaskHandlerOf<TaskType::LevelUp> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnExperienceGained(std::uint8_t levels);
};

class UseSpellTaskHandler final : public TaskHandlerOf<TaskType::UseSpell> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnSpellUsed(std::int64_t userId, const Spell& spell, const std::vector<std::int64_t>&);
  void OnMatchResultReceived(const MatchResultLobbyEvent& result);
  // Counts only a successful use; a refused power-up makes no record.
  void OnPowerUpUsed(OpResult result, PowerUpType type);
};

// In a race only deaths with the player's own id count; a stage's deaths are taken from its
// finish, so an unrecorded run adds none.
class DieTaskHandler final : public TaskHandlerOf<TaskType::Die> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnPlayerDied(std::int64_t userId, DeathReason reason);
  void OnCampaignLevelUpdated(OpResult result, const FinishCampaignLevelResponse* finish,
                              const CampaignProgress& oldProgress);
};

// The bananas picked up in the stage, not those earned.
class CollectBananasTaskHandler final : public TaskHandlerOf<TaskType::CollectBananas> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnBananaCollected(OpResult result, std::uint8_t earned, std::uint8_t collected);
};

// Each successful purchase counts as 1, whichever equipment it is.
class BuyEquipmentTaskHandler final : public TaskHandlerOf<TaskType::BuyEquipment> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnEquipmentBought(OpResult result, EquipmentId equipment);
};

// Counts doublings of the last earnings, each as 1; no event about the ad itself is heard.
class WatchAdsTaskHandler final : public TaskHandlerOf<TaskType::WatchAds> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnDoubledLastEarnings();
};

// Of what happens in a level, only the player's own spell pickups are heard.
class LevelEventsTaskHandler final : public TaskHandlerOf<TaskType::LevelEvents> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnSpellCollected(std::int64_t userId, std::uint8_t boxIndex, const Spell& spell);
};

class LobbyEventsTaskHandler final : public TaskHandlerOf<TaskType::LobbyEvents> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnEmotionReceived(std::int64_t userId, EmotionType emotion);
};

// Doublings and leaderboard rewards come without a result and are counted as they come; a card
// pack counts only if its opening succeeded.
class UserEventsTaskHandler final : public TaskHandlerOf<TaskType::UserEvents> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnDoubledLastEarnings();
  void OnLeaderboardRewardGiven(const Reward& reward, std::uint8_t leaderboardId,
                                std::uint8_t rank);
  void OnCardPackOpened(OpResult result, CardPackId cardPackId, const std::vector<SpellId>&);
};

// The event carries no result to test, so each one that comes makes a record.
class SpendResourceTaskHandler final : public TaskHandlerOf<TaskType::SpendResource> {
  void RegisterToEvents() override;
  void UnregisterFromEvents() override;
  void OnResourceSpent(const Resource& resource);
};

}  // namespace zubo
