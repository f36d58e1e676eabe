// What the handlers of quests and achievements hear of, one record per deed, and how each kind of
// task weighs it. The client and the backend count by these same rules, so that their progress
// agrees without the client ever reporting it.
#pragma once

#include <optional>
#include <vector>

#include "models/catalogue/spell.h"
#include "models/economy/resource.h"
#include "models/quests/task_progress.h"

namespace zubo {

struct CampaignProgress;
struct MatchResultLobbyEvent;

struct TaskEvent {
  virtual ~TaskEvent() = default;
};

// For the kinds that have no parameters: every entry advances by the same amount.
struct BasicTaskEvent : TaskEvent {
  BasicTaskEvent() = default;
  explicit BasicTaskEvent(std::uint32_t progressIncrement) : ProgressIncrement(progressIncrement) {}

  std::uint32_t ProgressIncrement = 1;
};

struct CollectStarsTaskEvent : TaskEvent {
  std::uint8_t LevelID = 0;
  std::uint8_t CurrentStarCount = 0;
  std::uint8_t OldStarCount = 0;
};

struct CompleteCampaignLevelTaskEvent : TaskEvent {
  std::uint8_t LevelID = 0;
  std::int16_t DeathCount = 0;
  // The stage had been completed before.
  bool OldProgress = false;
};

struct CompletePvPMatchesTaskEvent : TaskEvent {
  // 0 for the winner.
  std::uint8_t Rank = 0;
  // Milliseconds.
  std::int64_t Duration = 0;
  std::int16_t DeathCount = 0;
  std::int16_t SpellUseCount = 0;
  std::int16_t SpellTargetCount = 0;
};

struct DieTaskEvent : TaskEvent {
  bool InPvP = false;
  std::int16_t DeathCount = 0;
};

struct InviteFriendsTaskEvent : TaskEvent {
  bool UserIsInviter = false;
  std::int64_t OtherUser = 0;
  // Accepted.
  bool Response = false;
  // The player's friends once the answer has been taken in.
  std::uint32_t FriendCount = 0;
};

struct JoinPvPWithFriendsTaskEvent : TaskEvent {
  bool IsInviter = false;
  std::int64_t OtherUser = 0;
  bool Response = false;
};

struct LevelEventsTaskEvent : TaskEvent {
  zubo::LevelEvents EventType{};
  Rarity SpellRarity{};
  std::uint8_t LevelId = 0;
};

struct LobbyEventsTaskEvent : TaskEvent {
  LobbyEventType EventType{};
  EmotionType SentEmotion{};
};

struct SpendResourceTaskEvent : TaskEvent {
  Resource Delta;
};

struct UserEventsTaskEvent : TaskEvent {
  UserEventTypes EventType{};
  LeaderboardId Leaderboard{};
  CardPackId CardPack{};
  std::uint8_t Rank = 0;
};

struct UseSpellTaskEvent : TaskEvent {
  // The record comes from a match result.
  bool Result = false;
  bool PowerUp = false;
  std::optional<zubo::Spell> Spell;
  std::uint32_t Amount = 0;
};

// The records that one deed gives, each with the kind of task that hears it.
struct TaskDeed {
  TaskType Type{};
  std::shared_ptr<const TaskEvent> Event;
};

namespace TaskEvents {

// A stage finish that was recorded: stars, the stage itself and the deaths, in that order.
std::vector<TaskDeed> OfStageFinish(const CampaignProgress& after,
                                    const std::optional<CampaignProgress>& before);

// None when the player is not among the ranked, or when the result's lists fall short of the
// player's place, which is logged.
std::optional<CompletePvPMatchesTaskEvent> OfMatchResult(const MatchResultLobbyEvent& result,
                                                         std::int64_t player);
std::optional<UseSpellTaskEvent> OfSpellsInMatch(const MatchResultLobbyEvent& result,
                                                 std::int64_t player);
// One death of the player's racer in an online race.
DieTaskEvent OfRaceDeath();

}  // namespace TaskEvents

namespace TaskRules {

// The target of an entry's highest tier reached, or 0 for a quest.
std::uint32_t PreviousTargetOf(const TaskProgress& entry);

// How far one entry advances, 0 for not at all. An event of a record that the task's kind does not
// hear gives 0.
std::uint32_t DecideProgressIncrement(const TaskEvent& event, const TaskProgress& entry);

}  // namespace TaskRules

}  // namespace zubo
