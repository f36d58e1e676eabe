/*
 * Creates tasks by kind, either at random for a quest or from a message. `CreateTask` is the
 * single place that maps a type to its class. `TaskField` relies on it when reading, and
 * `ReadTask` wraps that field for a caller that holds only a reader.
 */
#include "models/quests/task_utilities.h"

#include <algorithm>

#include "models/account/player_profile.h"
#include "models/quests/daily_quest.h"
#include "models/wire/wire.h"

namespace zubo {

std::shared_ptr<TaskBase> TaskUtilities::CreateTask(TaskType type) {
  switch (type) {
    case TaskType::CollectStars: return std::make_shared<CollectStarsTask>();
    case TaskType::CompletePvPMatches: return std::make_shared<CompletePvPMatchesTask>();
    case TaskType::JoinPvPWithFriends: return std::make_shared<JoinPvPWithFriendsTask>();
    case TaskType::InviteFriends: return std::make_shared<InviteFriendsTask>();
    case TaskType::CompleteCampaignLevel: return std::make_shared<CompleteCampaignLevelTask>();
    case TaskType::LevelUp: return std::make_shared<LevelUpTask>();
    case TaskType::UseSpell: return std::make_shared<UseSpellTask>();
    case TaskType::Die: return std::make_shared<DieTask>();
    case TaskType::CollectBananas: return std::make_shared<CollectBananasTask>();
    case TaskType::BuyEquipment: return std::make_shared<BuyEquipmentTask>();
    case TaskType::WatchAds: return std::make_shared<WatchAdsTask>();
    case TaskType::LevelEvents: return std::make_shared<LevelEventsTask>();
    case TaskType::LobbyEvents: return std::make_shared<LobbyEventsTask>();
    case TaskType::UserEvents: return std::make_shared<UserEventsTask>();
    case TaskType::SpendResource: return std::make_shared<SpendResourceTask>();
  }
  return nullptr;
}

TaskPtr TaskUtilities::ReadTask(engine::MessageReader& reader) {
  TaskPtr task;
  Wire wire(reader);
  wire(TaskField{task});
  // A task cut short may already be partly filled, so the reader's state decides, not the pointer.
  return reader.Failed() ? nullptr : task;
}

QuestProgress TaskUtilities::CreateRandomQuestProgress(const PlayerProfile& player,
                                                       engine::Random& random) {
  constexpr std::uint32_t Target = 5;
  constexpr int HighestLevel = 100;
  constexpr int MostBananas = 100;
  const int kinds = static_cast<int>(engine::ValuesOf<TaskType>().size());
  // Draws a number from 1 up to the count of kinds, which needs the values of `TaskType` to run
  // from 1 without gaps: `CreateTask` gives null for an unknown one, and the next line
  // dereferences the result.
  const auto task = CreateTask(static_cast<TaskType>(random.Range(1, kinds + 1)));
  task->TargetValue = Target;
  task->MinLevel = player.Level;
  // The top level is capped: level 95 with a draw of 30 gives a range of 95 to 100.
  task->MaxLevel = std::min(player.Level + random.Range(0, HighestLevel), HighestLevel);
  const Currency bananas{.Soft = static_cast<std::uint32_t>(random.Range(1, MostBananas + 1))};
  return QuestProgress({task, Reward(bananas), QuestCategory::Misc, QuestId::None});
}

void TaskField::Fields(Wire& wire) {
  // A missing task still writes a default type here, then `Require` throws.
  TaskType type = Task ? Task->TaskType() : TaskType{};
  wire(type);
  if (wire.IsReading()) {
    Task = TaskUtilities::CreateTask(type);
  }
  // When reading, an unknown type fails the reader here, and the fields of the kind are not read.
  wire.Require(Task != nullptr);
  if (Task) {
    // Either the task is new and not yet shared, or the wire is writing and changes nothing.
    const_cast<TaskBase&>(*Task).FieldsWithoutType(wire);
  }
}

}  // namespace zubo
