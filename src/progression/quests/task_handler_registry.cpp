/*
 * Builds the task handlers on the first call of TaskHandlers() and gives the same map to later
 * callers. For each task kind it checks that a task can be made, creates the matching handler,
 * initialises it and files it by kind. A kind that fails either check is logged and left out, so a
 * reader of the map must allow for a missing entry.
 */
#include "progression/quests/task_handler_registry.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "models/quests/task_utilities.h"
#include "progression/quests/task_handlers.h"

namespace zubo {
namespace {

// Handlers owns the objects, and Map refers to the same ones by kind. The two have to be filled
// and cleared together, or Map would refer to handlers that are gone.
struct Registry {
  std::vector<std::unique_ptr<BaseTaskHandler>> Handlers;
  TaskUtilities::TaskHandlerMap Map;
};

Registry registry;
const StaticReset reset(registry);
const QenLog Log("TaskUtilities", DebugLevels::Debug);

std::unique_ptr<BaseTaskHandler> CreateHandler(TaskType type) {
  switch (type) {
    case TaskType::CollectStars: return std::make_unique<CollectStarsTaskHandler>();
    case TaskType::CompletePvPMatches: return std::make_unique<CompletePvPMatchesTaskHandler>();
    case TaskType::JoinPvPWithFriends: return std::make_unique<JoinPvPWithFriendsTaskHandler>();
    case TaskType::InviteFriends: return std::make_unique<InviteFriendsTaskHandler>();
    case TaskType::CompleteCampaignLevel:
      return std::make_unique<CompleteCampaignLevelTaskHandler>();
    case TaskType::LevelUp: return std::make_unique<LevelUpTaskHandler>();
    case TaskType::UseSpell: return std::make_unique<UseSpellTaskHandler>();
    case TaskType::Die: return std::make_unique<DieTaskHandler>();
    case TaskType::CollectBananas: return std::make_unique<CollectBananasTaskHandler>();
    case TaskType::BuyEquipment: return std::make_unique<BuyEquipmentTaskHandler>();
    case TaskType::WatchAds: return std::make_unique<WatchAdsTaskHandler>();
    case TaskType::LevelEvents: return std::make_unique<LevelEventsTaskHandler>();
    case TaskType::LobbyEvents: return std::make_unique<LobbyEventsTaskHandler>();
    case TaskType::UserEvents: return std::make_unique<UserEventsTaskHandler>();
    case TaskType::SpendResource: return std::make_unique<SpendResourceTaskHandler>();
  }
  // Reached by a kind that has no case above; TaskHandlers() then logs it and goes on with the
  // next.
  return nullptr;
}

}  // namespace

const TaskUtilities::TaskHandlerMap& TaskUtilities::TaskHandlers() {
  // A filled Handlers marks the work as done, so no handler is initialised twice.
  if (!registry.Handlers.empty()) return registry.Map;
  for (const TaskType type : engine::ValuesOf<TaskType>()) {
    // A kind with no task to hold its definition has nothing to count.
    if (!TaskUtilities::CreateTask(type)) {
      Log.Error(
          fmt::format("{0}Task does NOT have a task base under {1} namespace.", type, "zubo"));
      continue;
    }
    auto handler = CreateHandler(type);
    if (!handler) {
      Log.Error(fmt::format("{} does not exist in {} namespace of {} assembly.",
                            fmt::format("zubo::{}TaskHandler", type), "zubo", "progression"));
      continue;
    }
    handler->Initialize();
    // The raw pointer is taken before the move below, which leaves handler empty.
    registry.Map.emplace(type, Handle<BaseTaskHandler>(handler.get()));
    registry.Handlers.push_back(std::move(handler));
  }
  return registry.Map;
}

}  // namespace zubo
