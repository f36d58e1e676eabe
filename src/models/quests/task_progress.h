// How far a player has come with a task; the base of quests and achievements.
#pragma once

#include "engine/core/event.h"
#include "models/quests/task.h"

namespace zubo {

// The handlers that count a task share its progress with the account, through `std::shared_ptr`.
struct TaskProgress {
  // With the progress itself and the value that `Progress` had before.
  engine::Event<TaskProgress&, std::uint32_t> ProgressMade;
  std::uint32_t Progress = 0;

  virtual ~TaskProgress() = default;

  virtual const TaskBase& Task() const = 0;

  bool IsCompleted() const { return Progress >= Task().TargetValue; }

  // Does not stop at the target.
  void IncrementProgress(std::uint32_t amount);
  virtual void FireProgressMade(std::uint32_t previous);

  virtual std::uint32_t DisplayProgress() const { return Progress; }
  virtual std::uint32_t DisplayTarget() const { return Task().TargetValue; }

  // 1 at the target and more beyond it; not finite for a target of zero.
  virtual float GetProgressPercentageInDecimal() const;
  virtual float GetProgressPercentageInDecimal(std::uint32_t progress) const;
};

}  // namespace zubo
