/*
 * Keeps the progress and claims of a day's quests and carries them over the wire. Each quest
 * travels with its own task and reward, so unlike an achievement it needs no binding after
 * reading. The set has a reward and a claim flag of its own beside those of its quests.
 */
#include "models/quests/daily_quest.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/log/qen_log.h"
#include "models/common/date_time_extensions.h"
#include "models/quests/task_utilities.h"
#include "models/wire/field_forms.h"

namespace zubo {

namespace {

const QenLog Log("DailyQuest", DebugLevels::Debug);

}  // namespace

void QuestDefinition::Fields(Wire& wire) { wire(TaskField{Task}, Reward, Category, Id); }

void QuestRewardDefinition::Fields(Wire& wire) { wire(Reward, DropRate); }

QuestProgress::QuestProgress(const QuestDefinition& definition)
    : Id(definition.Id),
      Reward(definition.Reward),
      ExpiresOn(DateTimeExtensions::Max()),
      Category(definition.Category),
      _task(definition.Task) {}

void QuestProgress::Fields(Wire& wire) {
  wire(Progress, TaskField{_task}, Reward, BinaryDate{ExpiresOn}, IsClaimed, Category, Id);
}

bool DailyQuest::IsCompleted() const {
  // An empty set counts as completed.
  return std::ranges::all_of(Quests, &QuestProgress::IsCompleted);
}

int DailyQuest::UnclaimedRewardCount() const {
  return static_cast<int>(std::ranges::count_if(
      Quests, [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed; }));
}

bool DailyQuest::MarkClaimed(const QuestRewardKey& key) {
  // With three quests, indices 0 to 2 name a quest, 3 names the whole set and 4 is refused.
  if (!key.IsDailyQuest() || key.Index() > Quests.size()) {
    Log.Error(fmt::format("No daily quest has the key {}.", key.ToString()));
    return false;
  }
  // The set's index is tested first, because it lies one past the end of `Quests`. Completion is
  // not checked here.
  bool& isClaimed = key.Index() == Quests.size() ? IsClaimed : Quests[key.Index()]->IsClaimed;
  isClaimed = true;
  return true;
}

void DailyQuest::Fields(Wire& wire) {
  wire(Quests, Reward, BinaryDate{ExpiresOn}, IsClaimed);
  if (wire.IsReading()) {
    Log.Debug(fmt::format("Read {0} quests.", Quests.size()));
  }
}

}  // namespace zubo
