// Makes a task of the kind that a type byte names.
#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/net/message_reader.h"
#include "models/quests/task.h"

namespace zubo {

class QuestProgress;
struct PlayerProfile;

namespace TaskUtilities {

// Null for a type that names no kind.
std::shared_ptr<TaskBase> CreateTask(TaskType type);

// Null, and the reader failed, for an unknown kind or a task that is cut short.
TaskPtr ReadTask(engine::MessageReader& reader);

// A quest of any kind, meant for the player's level and above, that pays some bananas.
QuestProgress CreateRandomQuestProgress(const PlayerProfile& player, engine::Random& random);

}  // namespace TaskUtilities

// A task as a field of a record: its type byte, then the fields of its kind.
struct TaskField {
  TaskPtr& Task;

  void Fields(Wire& wire);
};

}  // namespace zubo
