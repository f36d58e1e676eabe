// Turns game and server events into progress of the quests and achievements of one kind of task.
// One handler of each kind lives for the whole run; both controllers register their entries with
// it.
#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"
#include "models/quests/task_events.h"

namespace zubo {

class BaseTaskHandler : public Trackable {
 public:
  // Once for each entry that advanced, after the advance, with the progress it had before.
  Event<TaskProgress&, std::uint32_t> TaskProgessMade;
  // At the end of every dispatch, whether or not anything advanced.
  Event<> TasksProcessed;

  BaseTaskHandler() = default;
  BaseTaskHandler(const BaseTaskHandler&) = delete;
  BaseTaskHandler& operator=(const BaseTaskHandler&) = delete;
  virtual ~BaseTaskHandler() = default;

  virtual zubo::TaskType AllowedTaskType() const = 0;

  // Subscribes the handler's events; the registry calls it once, right after creating it.
  void Initialize();

  // The handler shares the entry with the account that holds it, so a login that replaces the
  // account leaves the handler nothing dangling. False for an entry of another kind.
  bool AddTask(std::shared_ptr<TaskProgress> progress);
  // Removes the first registration of that very entry.
  bool RemoveTask(const TaskProgress& progress);

  // Advances every registered entry by what the event is worth to it, the last registered first,
  // so that a listener may remove the entry being reported.
  void IncrementTaskProgresses(const TaskEvent& event);

  virtual std::uint32_t DecideProgressIncrement(const TaskEvent& event,
                                                const TaskProgress& progress) const;

  std::size_t TaskCount() const { return _activeTaskProgresses.size(); }

 protected:
  virtual void RegisterToEvents() {}
  virtual void UnregisterFromEvents() {}

  QenLog Log{"BaseTaskHandler", DebugLevels::Debug};

 private:
  std::vector<std::shared_ptr<TaskProgress>> _activeTaskProgresses;
};

}  // namespace zubo
