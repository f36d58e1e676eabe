// Stands in for an analytics service: it starts after a frame, answers the dependency check as the
// script says, and records every event with its parameters. The game has two such services, each
// with a stand-in of its own name.
#pragma once

#include "foundation/prelude.h"
#include "platform/analytics.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class AnalyticsStandIn final : public Component, public platform::Analytics {
 public:
  // `service` names its file of recorded calls.
  explicit AnalyticsStandIn(std::string service) : _recorder(std::move(service)) {}

  void Start(const std::string& environmentName) override;
  platform::AnalyticsState State() const override { return _state; }
  void CheckDependencies(std::function<void(platform::DependencyStatus)> answer) override;
  void RecordEvent(const std::string& name,
                   const std::vector<platform::AnalyticsParameter>& parameters) override;

  const StandInRecorder& Recorder() const { return _recorder; }

  // The parameters as one JSON object, in their order.
  static std::string ParametersJson(const std::vector<platform::AnalyticsParameter>& parameters);

 private:
  StandInRecorder _recorder;
  platform::AnalyticsState _state = platform::AnalyticsState::Uninitialized;
};

}  // namespace zubo
