#include "models/quests/task_utilities.h"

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
  return reader.Failed() ? nullptr : task;
}

void TaskField::Fields(Wire& wire) {
  TaskType type = Task ? Task->TaskType() : TaskType{};
  wire(type);
  if (wire.IsReading()) {
    Task = TaskUtilities::CreateTask(type);
  }
  wire.Require(Task != nullptr);
  if (Task) {
    // Either the task is new and not yet shared, or the wire is writing and changes nothing.
    const_cast<TaskBase&>(*Task).FieldsWithoutType(wire);
  }
}

}  // namespace zubo
