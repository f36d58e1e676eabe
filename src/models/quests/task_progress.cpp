/*
 * Changes a task's progress, tells listeners and computes the completed share.
 */
#include "models/quests/task_progress.h"

namespace zubo {

void TaskProgress::IncrementProgress(std::uint32_t amount) {
  const std::uint32_t previous = Progress;
  Progress += amount;
  // Raised after the change, so listeners see the new `Progress` beside the old value, even for an
  // amount of 0.
  FireProgressMade(previous);
}

void TaskProgress::FireProgressMade(std::uint32_t previous) { ProgressMade.Raise(*this, previous); }

float TaskProgress::GetProgressPercentageInDecimal() const {
  // The qualified call bypasses overrides of the other overload.
  return TaskProgress::GetProgressPercentageInDecimal(Progress);
}

float TaskProgress::GetProgressPercentageInDecimal(std::uint32_t progress) const {
  return static_cast<float>(progress) / static_cast<float>(Task().TargetValue);
}

}  // namespace zubo
