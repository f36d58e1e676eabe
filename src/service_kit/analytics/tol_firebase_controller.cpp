/*
 * One static State record holds the service, the answer of its dependency check and the flag set
 * when that answer was good. Initialize starts the check and subscribes to the ad events at once,
 * without waiting for the answer. The senders build a name and parameters and pass them to Log,
 * the one place that records events; it drops them when no service is set and turns exceptions
 * into warnings.
 */
#include "service_kit/analytics/tol_firebase_controller.h"

#include "engine/storage/preferences.h"
#include "service_kit/ads/tol_ad_controller.h"

namespace TollikAnalytics {
namespace {

using platform::DependencyStatus;
using TollikAds::TolAd;
using TollikAds::TolAdController;

struct State {
  platform::Analytics* Service = nullptr;
  // Becomes true only when the check has answered Available. Status alone cannot tell this, since
  // it holds the same value before any answer.
  bool IsFirebaseAssigned = false;
  // Available until the check has answered, as the service's own start value is.
  DependencyStatus Status = DependencyStatus::Available;
};

State state;
const StaticReset reset(state);

const TolLog& Logger() {
  static const TolLog log{"TolFirebaseController", DebugLevels::Debug};
  return log;
}

}  // namespace

void TolFirebaseController::UseService(platform::Analytics* service) { state.Service = service; }

void TolFirebaseController::Initialize() {
  ResolveDependencies();
  Subscribe();
}

void TolFirebaseController::ResolveDependencies() {
  if (!state.Service) return;
  // The callback captures nothing and works on the static state, so it may run after this function
  // has returned.
  state.Service->CheckDependencies([](DependencyStatus status) {
    // Stored before the test, so a bad answer is kept as well and stops SendAdRevenue from then
    // on.
    state.Status = status;
    if (status != DependencyStatus::Available) {
      return engine::Log::Error("Could not resolve all Firebase dependencies: {}", status);
    }
    state.IsFirebaseAssigned = true;
  });
}

// For the whole run: the handlers are static and touch nothing that could go first.
void TolFirebaseController::Subscribe() {
  TolAdController::AdStarted.Subscribe(&TolFirebaseController::OnAdStarted);
  TolAd::ImpressionTracked.Subscribe(&TolFirebaseController::SendAdRevenue);
}

// Must name the same handlers as Subscribe; an event added there needs its counterpart here.
void TolFirebaseController::Unsubscribe() {
  TolAdController::AdStarted.Unsubscribe(&TolFirebaseController::OnAdStarted);
  TolAd::ImpressionTracked.Unsubscribe(&TolFirebaseController::SendAdRevenue);
}

void TolFirebaseController::Log(const std::string& eventName,
                                const std::vector<platform::AnalyticsParameter>& parameters) {
  if (!state.Service) return;
  // The ad handlers end up here, so an exception let through would travel back into the ad layer's
  // event.
  try {
    state.Service->RecordEvent(eventName, parameters);
  } catch (const std::exception& error) {
    Logger().Warning(error.what(), "Log");
  }
}

void TolFirebaseController::SendCustomEvent(const std::string& eventName) {
  Logger().Debug("Sending event for Firebase Analytics triggered for event: " + eventName);
  Logger().Debug(eventName + " event sent to Firebase.");
  Log(eventName, {});
}

void TolFirebaseController::SendCustomEventWithParameter(const std::string& eventName,
                                                         const std::string& parameterName,
                                                         int parameterValue) {
  Logger().Debug(fmt::format(
      "Sending event with parameter {} and value {} for Firebase Analytics triggered for event: {}",
      parameterName, parameterValue, eventName));
  Log(eventName, {{parameterName, static_cast<int64_t>(parameterValue)}});
}

void TolFirebaseController::SendLevelReachedEvent(int level) {
  // The level is part of the name, not a parameter: level 12 is sent as "level_reached_12", and
  // each level is an event of its own.
  SendCustomEvent(fmt::format("level_reached_{}", level));
}

void TolFirebaseController::OnAdStarted(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    Logger().Debug("Reported InterstitialShow");
    SendCustomEvent("InterstitialShow");
  } else if (format == AdFormat::RewardedVideo) {
    Logger().Debug("Reported RewardedShow");
    SendCustomEvent("RewardedShow");
  }
}

void TolFirebaseController::SendAdRevenue(const TolImpressionData& data) {
  // Only an answer other than Available blocks the revenue. Impressions that arrive before the
  // check has answered pass, because Status starts as Available.
  if (state.Status != DependencyStatus::Available) {
    return Logger().Warning(
        "Firebase is not safe to use yet, waiting for dependencies to finish initialization.");
  }
  const std::vector<platform::AnalyticsParameter> parameters{
      {"ad_platform", std::string(AdPlatform)},
      {"ad_source", data.AdNetwork},
      {"ad_unit_name", data.AdUnit},
      {"ad_format", data.AdFormat},
      {"currency", std::string("USD")},
      {"value", data.Revenue}};
  Log("ad_impression", parameters);
  // Both names carry the same parameters, so a total taken over the two would count each
  // impression twice.
  Log("custom_ad_impression", parameters);
}

bool TolFirebaseController::IsFirebaseAssigned() { return state.IsFirebaseAssigned; }

DependencyStatus TolFirebaseController::GetDependencyStatus() { return state.Status; }

// Only reads what was stored. OnAdStarted does not touch this count or the rewarded one, so
// whoever keeps them has to read, add and store the new number.
int TolFirebaseController::InterstitialWatchCount() {
  return Preferences::GetInt(InterstitialWatchCountKey);
}

void TolFirebaseController::SetInterstitialWatchCount(int count) {
  Preferences::SetInt(InterstitialWatchCountKey, count);
}

int TolFirebaseController::RewardedWatchCount() {
  return Preferences::GetInt(RewardedWatchCountKey);
}

void TolFirebaseController::SetRewardedWatchCount(int count) {
  Preferences::SetInt(RewardedWatchCountKey, count);
}

}  // namespace TollikAnalytics
