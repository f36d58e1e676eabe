/*
 * Keeps the registered entries of one task type and advances them when an event is dispatched. A
 * subclass names its type through AllowedTaskType and can subscribe to its sources in
 * RegisterToEvents. IncrementTaskProgresses then asks DecideProgressIncrement for an amount for
 * each entry, applies it and reports the advance.
 */
#include "progression/quests/base_task_handler.h"

#include <algorithm>

namespace zubo {

void BaseTaskHandler::Initialize() {
  RegisterToEvents();
  _activeTaskProgresses.clear();
}

bool BaseTaskHandler::AddTask(std::shared_ptr<TaskProgress> progress) {
  if (!progress || progress->Task().TaskType() != AllowedTaskType()) return false;
  _activeTaskProgresses.push_back(std::move(progress));
  return true;
}

bool BaseTaskHandler::RemoveTask(const TaskProgress& progress) {
  if (progress.Task().TaskType() != AllowedTaskType()) return false;
  const auto found = std::ranges::find_if(
      _activeTaskProgresses, [&](const auto& entry) { return entry.get() == &progress; });
  if (found == _activeTaskProgresses.end()) return false;
  _activeTaskProgresses.erase(found);
  return true;
}

void BaseTaskHandler::IncrementTaskProgresses(const TaskEvent& event) {
  // The list is read afresh at every step: a listener may have taken entries out.
  for (std::size_t i = _activeTaskProgresses.size(); i-- > 0;) {
    // With three entries, a listener called for index 2 that removes two of them leaves one: index
    // 1 is now out of range and skipped, and index 0 is still handled.
    if (i >= _activeTaskProgresses.size()) continue;
    // Kept alive through the listeners, which may unregister it.
    const std::shared_ptr<TaskProgress> entry = _activeTaskProgresses[i];
    const std::uint32_t amount = DecideProgressIncrement(event, *entry);
    if (amount == 0) continue;
    const std::uint32_t previous = entry->Progress;
    entry->IncrementProgress(amount);
    TaskProgessMade.Raise(*entry, previous);
  }
  TasksProcessed.Raise();
}

std::uint32_t BaseTaskHandler::DecideProgressIncrement(const TaskEvent& event,
                                                       const TaskProgress& progress) const {
  return TaskRules::DecideProgressIncrement(event, progress);
}

}  // namespace zubo
