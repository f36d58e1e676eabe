/*
 * Records the app events, purchases and settings sent to the social network's kit, and plays its
 * start. Only `Init` has a delayed effect: it sets the flag behind `IsInitialized` from the script
 * and then tells the caller. The recording methods do not check that flag.
 */
#include "stand_ins/analytics/social_app_events_stand_in.h"

#include "foundation/coroutine_controller.h"
#include "stand_ins/analytics/analytics_stand_in.h"
#include "stand_ins/analytics/services_script.h"

namespace zubo {

void SocialAppEventsStandIn::Init(std::function<void()> onInitialized,
                                  std::function<void(bool)> /*onHideGame*/) {
  _recorder.Record("Init");
  CoroutineController::DoAfterGivenTime(
      0, Bind(this, [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback, which may ask `IsInitialized` straight away. The callback also
        // runs when the script fails the start, so that flag is the caller's only sign of failure.
        _isInitialized = !ServicesScript::Current().SocialFails;
        onInitialized();
      }));
}

void SocialAppEventsStandIn::SetAdvertiserTrackingEnabled(bool isEnabled) {
  _recorder.Record("SetAdvertiserTrackingEnabled", {{"isEnabled", isEnabled}});
}

void SocialAppEventsStandIn::ActivateApp() { _recorder.Record("ActivateApp"); }

void SocialAppEventsStandIn::LogAppEvent(
    const std::string& name, std::optional<float> valueToSum,
    const std::vector<platform::AnalyticsParameter>& parameters) {
  std::vector<StandInRecorder::Field> fields{{"name", name}};
  // A missing value adds no field at all, which keeps it distinct from a recorded 0.
  if (valueToSum) fields.emplace_back("valueToSum", static_cast<double>(*valueToSum));
  fields.push_back(
      StandInRecorder::Field::Raw("parameters", AnalyticsStandIn::ParametersJson(parameters)));
  _recorder.Record("AppEvent", fields);
}

void SocialAppEventsStandIn::LogPurchase(float amount, const std::string& currency) {
  _recorder.Record("Purchase", {{"amount", static_cast<double>(amount)}, {"currency", currency}});
}

}  // namespace zubo
