/*
 * Builds tasks, achievements and quests from their configuration nodes. A task is made from its
 * `TaskType`, gets the fields that all tasks share, and then goes to the `ParseConditions`
 * overload for its actual class. Achievements and quests read their task through the same `Parse`.
 * A new kind of task with conditions of its own needs both an overload and a place in the list in
 * that `Parse`; without the latter its fields stay unread.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include "models/config/config_parsers.h"
#include "models/quests/task_utilities.h"

namespace zubo {

namespace {

void ParseConditions(const ConfigNode& node, CollectStarsTask& task) {
  node.ReadOptional("Episode", task.Episode);
}

void ParseConditions(const ConfigNode& node, CompletePvPMatchesTask& task) {
  node.ReadOptional("SpecificRank", task.SpecificRank);
  node.Read("MaxRank", task.MaxRank);
  node.ReadOptional("MaxDuration", task.MaxDuration);
  node.ReadOptional("MaxDeathCount", task.MaxDeathCount);
  node.ReadOptional("MaxSpellUsage", task.MaxSpellUsage);
  node.ReadOptional("MaxSpellTarget", task.MaxSpellTarget);
}

void ParseConditions(const ConfigNode& node, JoinPvPWithFriendsTask& task) {
  node.ReadOptional("DeclinedInvitations", task.DeclinedInvitations);
}

void ParseConditions(const ConfigNode& node, InviteFriendsTask& task) {
  node.Read("InvitationType", task.InvitationType);
}

void ParseConditions(const ConfigNode& node, CompleteCampaignLevelTask& task) {
  node.ReadOptional("CountRepetition", task.CountRepetition);
  node.ReadOptional("SpecificLevel", task.SpecificLevel);
  node.ReadOptional("MaxDeathCount", task.MaxDeathCount);
}

void ParseConditions(const ConfigNode& node, UseSpellTask& task) {
  node.ReadOptional("PowerUp", task.PowerUp);
  node.ReadOptional("SpellRarity", task.SpellRarity);
  node.ReadOptional("InSingleMatch", task.InSingleMatch);
}

void ParseConditions(const ConfigNode& node, DieTask& task) {
  node.ReadOptional("InPvP", task.InPvP);
  node.ReadOptional("InSingleLevel", task.InSingleLevel);
}

void ParseConditions(const ConfigNode& node, LevelEventsTask& task) {
  node.Read("LevelEvent", task.LevelEvent);
  node.Read("SpellRarity", task.SpellRarity);
}

void ParseConditions(const ConfigNode& node, LobbyEventsTask& task) {
  node.Read("LobbyEvent", task.LobbyEvent);
  node.ReadOptional("EmotionType", task.EmotionType);
}

void ParseConditions(const ConfigNode& node, UserEventsTask& task) {
  node.Read("UserEvent", task.UserEvent);
  node.ReadOptional("LeaderboardId", task.LeaderboardId);
  node.ReadOptional("CardPackId", task.CardPackId);
  node.ReadOptional("MaxRank", task.MaxRank);
}

void ParseConditions(const ConfigNode& node, SpendResourceTask& task) {
  node.Read("Type", task.Type);
  node.ReadOptional("SingleTransaction", task.SingleTransaction);
}

// Finds the actual class by trying each of `Kinds` in turn: `dynamic_cast` gives null for the
// wrong ones, and the generic lambda keeps the static type, which selects the overload. A task of
// no listed kind passes through untouched.
template <class... Kinds>
void ParseConditionsOfKind(const ConfigNode& node, TaskBase& task) {
  const auto parseIfSet = [&](auto* ofKind) {
    if (ofKind) {
      ParseConditions(node, *ofKind);
    }
  };
  (parseIfSet(dynamic_cast<Kinds*>(&task)), ...);
}

}  // namespace

void Parse(const ConfigNode& node, TaskPtr& task) {
  const auto made = TaskUtilities::CreateTask(node["TaskType"].As<TaskType>());
  node.ReadPositive("TargetValue", made->TargetValue);
  node.ReadOptional("LevelId", made->LevelId);
  // Either bound alone makes a range. The upper one is first raised to 255, so `MinLevel` 10 alone
  // gives 10 to 255, while `MaxLevel` 20 alone leaves the lower bound as the task was made. With
  // neither, both stay as made.
  if (node.Find("MinLevel") || node.Find("MaxLevel")) {
    made->MaxLevel = std::numeric_limits<std::uint8_t>::max();
    node.ReadOptional("MinLevel", made->MinLevel);
    node.ReadOptional("MaxLevel", made->MaxLevel);
  }
  ParseConditionsOfKind<CollectStarsTask, CompletePvPMatchesTask, JoinPvPWithFriendsTask,
                        InviteFriendsTask, CompleteCampaignLevelTask, UseSpellTask, DieTask,
                        LevelEventsTask, LobbyEventsTask, UserEventsTask, SpendResourceTask>(node,
                                                                                             *made);
  // Assigned last, so a node that is refused leaves the caller's task alone.
  task = made;
}

void Parse(const ConfigNode& node, AchievementDefinition& achievement) {
  constexpr int Tiers = AchievementDefinition::TierCount;
  achievement.Id = node.Key<AchievementId>();
  node.Read("Task", achievement.Task);
  node.Read("Rewards", achievement.Rewards);
  node.Read("SubTargets", achievement.SubTargets);
  node.Read("IsCumulative", achievement.IsCumulative);
  // A `Currency` parses even from an empty object, so a tier without a reward is caught only here.
  node["Rewards"].Require(achievement.Rewards.size() == Tiers &&
                              std::ranges::all_of(achievement.Rewards, &Currency::HasValue),
                          fmt::format("needs a reward for each of {} tiers", Tiers));

  // With three tiers, thresholds 10 and 50 and a target of 100, `steps` is 0, 10, 50, 100.
  // `adjacent_find` looks for neighbours that do not rise, so 10, 10 fails, as do a first
  // threshold of 0 and a last one equal to the target. The task must have been read before this.
  std::vector<std::uint32_t> steps = achievement.SubTargets;
  steps.insert(steps.begin(), 0);
  steps.push_back(achievement.Task->TargetValue);
  node["SubTargets"].Require(
      achievement.SubTargets.size() == Tiers - 1 &&
          std::ranges::adjacent_find(steps, std::greater_equal{}) == steps.end(),
      fmt::format("needs {} rising thresholds below the task's target", Tiers - 1));
}

void Parse(const ConfigNode& node, QuestDefinition& quest) {
  quest.Id = node.Key<QuestId>();
  node.Read("Category", quest.Category);
  node.Read("Task", quest.Task);
  node.Read("Reward", quest.Reward);
}

// Takes no id from its member name, so it can also stand in a list.
void Parse(const ConfigNode& node, QuestRewardDefinition& definition) {
  node.Read("Reward", definition.Reward);
  node.ReadPositive("DropRate", definition.DropRate);
}

}  // namespace zubo
