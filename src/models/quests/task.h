// What quests and achievements count: a target, and a kind with its own conditions.
#pragma once

#include <memory>

#include "models/common/record.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/lobby_enums.h"
#include "models/enums/quest_enums.h"
#include "models/enums/spell_enums.h"

namespace zubo {

struct TaskBase {
  std::uint32_t TargetValue = 0;
  std::uint8_t LevelId = 0;
  // The player levels that the task is meant for; both zero for any.
  std::uint8_t MinLevel = 0;
  std::uint8_t MaxLevel = 0;

  virtual ~TaskBase() = default;

  virtual zubo::TaskType TaskType() const = 0;

  bool IsMeantFor(std::uint8_t playerLevel) const;

  // Throws `std::bad_cast` for a task of another kind.
  template <class Kind>
  const Kind& As() const {
    return dynamic_cast<const Kind&>(*this);
  }

  // Everything after the type byte. `TaskField` carries a whole task.
  virtual void FieldsWithoutType(Wire& wire);
};

// A task does not change once it is read, so copies of a record share it.
using TaskPtr = std::shared_ptr<const TaskBase>;

template <TaskType Kind>
struct TaskOf : TaskBase {
  zubo::TaskType TaskType() const final { return Kind; }
};

// Any negative limit is none. In the filters below, `None` matches anything.
inline constexpr std::int16_t NoTaskLimit = -1;

struct CollectStarsTask final : TaskOf<TaskType::CollectStars> {
  EpisodeType Episode{};

  void FieldsWithoutType(Wire& wire) override;
};

struct CompletePvPMatchesTask final : TaskOf<TaskType::CompletePvPMatches> {
  // The place, 0 for the winner, must equal `MaxRank` rather than be at most that.
  bool SpecificRank = false;
  std::uint8_t MaxRank = 0;
  // Milliseconds.
  std::int64_t MaxDuration = NoTaskLimit;
  std::int16_t MaxDeathCount = NoTaskLimit;
  std::int16_t MaxSpellUsage = NoTaskLimit;
  std::int16_t MaxSpellTarget = NoTaskLimit;

  void FieldsWithoutType(Wire& wire) override;
};

struct JoinPvPWithFriendsTask final : TaskOf<TaskType::JoinPvPWithFriends> {
  // Counts declined party invitations instead of races with friends.
  bool DeclinedInvitations = false;

  void FieldsWithoutType(Wire& wire) override;
};

struct InviteFriendsTask final : TaskOf<TaskType::InviteFriends> {
  InvitationTaskType InvitationType{};

  void FieldsWithoutType(Wire& wire) override;
};

struct CompleteCampaignLevelTask final : TaskOf<TaskType::CompleteCampaignLevel> {
  // Also counts stages that were completed before.
  bool CountRepetition = false;
  // Counts only the stage `LevelId`.
  bool SpecificLevel = false;
  std::int16_t MaxDeathCount = NoTaskLimit;

  void FieldsWithoutType(Wire& wire) override;
};

struct LevelUpTask final : TaskOf<TaskType::LevelUp> {};

struct UseSpellTask final : TaskOf<TaskType::UseSpell> {
  // Counts campaign power-ups instead of spells.
  bool PowerUp = false;
  Rarity SpellRarity{};
  // Counts the most spells cast in one race, of any rarity.
  bool InSingleMatch = false;

  void FieldsWithoutType(Wire& wire) override;
};

struct DieTask final : TaskOf<TaskType::Die> {
  bool InPvP = false;
  bool InSingleLevel = false;

  void FieldsWithoutType(Wire& wire) override;
};

struct CollectBananasTask final : TaskOf<TaskType::CollectBananas> {};

struct BuyEquipmentTask final : TaskOf<TaskType::BuyEquipment> {};

struct WatchAdsTask final : TaskOf<TaskType::WatchAds> {};

struct LevelEventsTask final : TaskOf<TaskType::LevelEvents> {
  LevelEvents LevelEvent{};
  Rarity SpellRarity{};

  void FieldsWithoutType(Wire& wire) override;
};

struct LobbyEventsTask final : TaskOf<TaskType::LobbyEvents> {
  LobbyEventType LobbyEvent{};
  zubo::EmotionType EmotionType{};

  void FieldsWithoutType(Wire& wire) override;
};

struct UserEventsTask final : TaskOf<TaskType::UserEvents> {
  UserEventTypes UserEvent{};
  zubo::LeaderboardId LeaderboardId{};
  zubo::CardPackId CardPackId{};
  std::uint8_t MaxRank = 0;

  void FieldsWithoutType(Wire& wire) override;
};

struct SpendResourceTask final : TaskOf<TaskType::SpendResource> {
  ResourceType Type{};
  // Weighs single spendings rather than their total.
  bool SingleTransaction = false;

  void FieldsWithoutType(Wire& wire) override;
};

}  // namespace zubo
