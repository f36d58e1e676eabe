// Lines frames up with physics steps, and a run's start with its level's hazards.
#pragma once

#include "drive/runs/run.h"
#include "race/level/level_data.h"

namespace zubo::drive {

// The length of a frame that runs one step and ends just after it.
inline TimeSpan FrameToNextStep() {
  return Time::Step - TimeSpan::FromTicks(Time::Game().Ticks() % Time::Step.Ticks());
}

inline int StepsShown(const BaseLevelData& level) {
  return RoundToInt((Time::Game() - level.ShownAt).TotalSeconds() / Time::StepSeconds);
}

// Until the hazards stand as they did when the run began.
inline int StepsUntilStart(const Run& run, const BaseLevelData& level) {
  constexpr auto Cycle = static_cast<int>(Run::HazardCycle.Ticks() / Time::Step.Ticks());
  if (run.StartStep == 0) return 0;
  const int wait = run.StartStep - StepsShown(level);
  return wait >= 0 ? wait : (wait % Cycle + Cycle) % Cycle;
}

}  // namespace zubo::drive
