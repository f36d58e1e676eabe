// The kit's wrapper of the second analytics service: it checks that the service can run, reports
// interstitial and rewarded shows, reports each ad impression with its revenue, and sends the
// name-only events of the rest of the game.
#pragma once

#include "service_kit/analytics/analytics_events.h"

namespace TollikAnalytics {

class TolFirebaseController {
 public:
  static constexpr std::string_view InterstitialWatchCountKey = "firebaseInterstitialWatchCountKey";
  static constexpr std::string_view RewardedWatchCountKey = "firebaseRewardedWatchCountKey";
  // The name by which the service knows the ad mediation service.
  static constexpr std::string_view AdPlatform = "mediation";

  // The service to report to, until `ResetEngine`. Nothing is sent without one.
  static void UseService(platform::Analytics* service);

  static void Initialize();
  static void ResolveDependencies();
  static void Subscribe();
  static void Unsubscribe();

  static void SendCustomEvent(const std::string& eventName);
  static void SendCustomEventWithParameter(const std::string& eventName,
                                           const std::string& parameterName, int parameterValue);
  static void SendLevelReachedEvent(int level);

  static void OnAdStarted(AdFormat format);
  static void SendAdRevenue(const TolImpressionData& data);

  static bool IsFirebaseAssigned();
  static platform::DependencyStatus GetDependencyStatus();
  static int InterstitialWatchCount();
  static void SetInterstitialWatchCount(int count);
  static int RewardedWatchCount();
  static void SetRewardedWatchCount(int count);

 private:
  static void Log(const std::string& eventName,
                  const std::vector<platform::AnalyticsParameter>& parameters);
};

}  // namespace TollikAnalytics
