// The day's set of quests, and the templates that the server makes them from.
#pragma once

#include <memory>

#include "models/economy/reward.h"
#include "models/economy/reward_keys.h"
#include "models/quests/task_progress.h"

namespace zubo {

struct QuestDefinition {
  TaskPtr Task;
  zubo::Reward Reward;
  QuestCategory Category{};
  QuestId Id{};

  void Fields(Wire& wire);
};

// A reward for finishing a whole set, with its weight among the others.
struct QuestRewardDefinition {
  zubo::Reward Reward;
  std::uint8_t DropRate = 0;

  void Fields(Wire& wire);
};

class QuestProgress final : public TaskProgress {
 public:
  QuestProgress() = default;
  // A quest that has just begun and never expires.
  explicit QuestProgress(const QuestDefinition& definition);

  const TaskBase& Task() const override { return *_task; }

  void Fields(Wire& wire);

  QuestId Id{};
  zubo::Reward Reward;
  DateTime ExpiresOn;
  bool IsClaimed = false;
  QuestCategory Category{};

 private:
  TaskPtr _task;
};

struct DailyQuest {
  // Never null. A copy of the set shares them.
  std::vector<std::shared_ptr<QuestProgress>> Quests;
  // For completing every quest.
  zubo::Reward Reward;
  DateTime ExpiresOn;
  bool IsClaimed = false;

  bool IsExpired(DateTime serverNow) const { return ExpiresOn < serverNow; }
  bool IsCompleted() const;

  // The completed quests whose reward waits; the set's own reward is not counted.
  int UnclaimedRewardCount() const;

  // Marks the quest that the key names, or the whole set, as claimed. A key that names neither is
  // logged and gives false.
  bool MarkClaimed(const QuestRewardKey& key);

  void Fields(Wire& wire);
};

}  // namespace zubo
