// Makes a task of the kind that a type byte names.
#pragma once

#include <memory>

#include "engine/net/message_reader.h"
#include "models/quests/task.h"

namespace zubo {

namespace TaskUtilities {

// Null for a type that names no kind.
std::shared_ptr<TaskBase> CreateTask(TaskType type);

// Null, and the reader failed, for an unknown kind or a task that is cut short.
TaskPtr ReadTask(engine::MessageReader& reader);

}  // namespace TaskUtilities

// A task as a field of a record: its type byte, then the fields of its kind.
struct TaskField {
  TaskPtr& Task;

  void Fields(Wire& wire);
};

}  // namespace zubo
