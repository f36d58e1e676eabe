/*
 * Records the calls made to an analytics service and plays its answers from `ServicesScript`.
 * Results that a real service would deliver later go through `CoroutineController`, so callers
 * never get them inside the call itself. A scripted refusal is thrown at once instead.
 */
#include "stand_ins/analytics/analytics_stand_in.h"

#include <nlohmann/json.hpp>

#include "foundation/coroutine_controller.h"
#include "stand_ins/analytics/services_script.h"

namespace zubo {

std::string AnalyticsStandIn::ParametersJson(
    const std::vector<platform::AnalyticsParameter>& parameters) {
  // The ordered object keeps the parameters as given, where a plain `json` would sort them by
  // name. A repeated name keeps its first place but takes the last value.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const platform::AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
  }
  return object.dump();
}

void AnalyticsStandIn::Start(const std::string& environmentName) {
  _recorder.Record("Start", {{"environment", environmentName}});
  // The refused start is already recorded here and leaves `_state` as it was. `RecordEvent` checks
  // first, so a refused event leaves no record.
  if (ServicesScript::Current().AnalyticsRefuses) {
    throw std::runtime_error("the player has given no consent");
  }
  _state = platform::AnalyticsState::Initializing;
  CoroutineController::DoAfterGivenTime(
      0, Bind(this, [this] { _state = platform::AnalyticsState::Initialized; }));
}

void AnalyticsStandIn::CheckDependencies(std::function<void(platform::DependencyStatus)> answer) {
  _recorder.Record("CheckDependencies");
  // Read now and captured, so a script changed before the answer arrives does not alter it.
  const platform::DependencyStatus status = ServicesScript::Current().Dependencies;
  CoroutineController::DoAfterGivenTime(
      0, Bind(this, [answer = std::move(answer), status] { answer(status); }));
}

void AnalyticsStandIn::RecordEvent(const std::string& name,
                                   const std::vector<platform::AnalyticsParameter>& parameters) {
  if (ServicesScript::Current().AnalyticsRefuses) {
    throw std::runtime_error("the player has given no consent");
  }
  _recorder.Record(
      "Event",
      {{"name", name}, StandInRecorder::Field::Raw("parameters", ParametersJson(parameters))});
}

}  // namespace zubo
