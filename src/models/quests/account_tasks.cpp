/*
 * Offers one deed to the daily quests and then to the achievements, advancing those whose task
 * type matches by the amount that `TaskRules` decides.
 */
#include "models/quests/account_tasks.h"

namespace zubo {
namespace {

void Advance(TaskProgress& entry, const TaskDeed& deed) {
  if (entry.Task().TaskType() != deed.Type) return;
  const std::uint32_t amount = TaskRules::DecideProgressIncrement(*deed.Event, entry);
  if (amount != 0) entry.IncrementProgress(amount);
}

}  // namespace

void AccountTasks::Count(AccountInfo& account, const TaskDeed& deed, DateTime serverNow) {
  if (!account.DailyQuest.IsExpired(serverNow)) {
    for (const auto& quest : account.DailyQuest.Quests) Advance(*quest, deed);
  }
  for (const auto& achievement : account.AchievementProgressses.Values()) {
    // Without a definition `Task()` would throw, and the remaining achievements would not be
    // counted.
    if (achievement->HasDefinition()) Advance(*achievement, deed);
  }
}

}  // namespace zubo
