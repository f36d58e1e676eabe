// The time spent on one step of the game, such as a level, and how the step ended.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikGM {

class PlayerProgress {
 public:
  // Its stopwatch runs from now. `extraDuration` is in seconds.
  static PlayerProgress Begin(std::string stepName, float extraDuration);

  static PlayerProgress FromJson(const JsonValue& json);
  JsonValue ToJson() const;

  // Finished steps with the same key are reported as one.
  std::string Key() const { return StepName + std::to_string(Status); }

  void Pause() { _stopwatch.Stop(); }
  void Resume() { _stopwatch.Start(); }
  // Moves the time measured into `StepDuration`, and leaves the step paused.
  void SaveDuration();

  std::string StepName;
  int StepCount = 0;
  // In seconds.
  int StepDuration = 0;
  // 1 for success, else 0.
  int Status = 0;

 private:
  float _extraDuration = 0;
  Stopwatch _stopwatch;
};

}  // namespace TollikGM
