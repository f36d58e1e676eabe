#include "game_management/reports/player_progress.h"

namespace TollikGM {

PlayerProgress PlayerProgress::Begin(std::string stepName, float extraDuration) {
  PlayerProgress step;
  step.StepName = std::move(stepName);
  step._extraDuration = extraDuration;
  step.Resume();
  return step;
}

PlayerProgress PlayerProgress::FromJson(const JsonValue& json) {
  PlayerProgress step;
  step.StepName = json.GetOrDefault<std::string>("stepName");
  step.StepCount = json.GetOrDefault<int>("stepCount");
  step.StepDuration = json.GetOrDefault<int>("stepDuration");
  step.Status = json.GetOrDefault<int>("status");
  return step;
}

JsonValue PlayerProgress::ToJson() const {
  return JsonValue::Object({{"stepName", StepName},
                            {"stepCount", StepCount},
                            {"stepDuration", StepDuration},
                            {"status", Status}});
}

void PlayerProgress::SaveDuration() {
  const auto elapsed = static_cast<float>(_stopwatch.Elapsed().TotalSeconds());
  StepDuration += RoundToInt(elapsed) + RoundToInt(_extraDuration);
  _stopwatch.Reset();
}

}  // namespace TollikGM
