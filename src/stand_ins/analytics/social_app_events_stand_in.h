// Stands in for the social network's app events: its kit starts after a frame, unless the script
// fails it, and every app event and purchase is recorded.
#pragma once

#include "foundation/prelude.h"
#include "platform/social_app_events.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class SocialAppEventsStandIn final : public Component, public platform::SocialAppEvents {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) override;
  void SetAdvertiserTrackingEnabled(bool isEnabled) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const std::vector<platform::AnalyticsParameter>& parameters) override;
  void LogPurchase(float amount, const std::string& currency) override;

  const StandInRecorder& Recorder() const { return _recorder; }

 private:
  StandInRecorder _recorder{"social_app_events"};
  bool _isInitialized = false;
};

}  // namespace zubo
