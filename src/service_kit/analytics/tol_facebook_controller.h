// The kit's connector to the social network's app events: it starts the network's kit once the app
// has loaded, marks the app as active, sends named custom events, reports interstitial and
// rewarded shows, and logs each ad impression's revenue as a purchase.
#pragma once

#include "platform/social_app_events.h"
#include "service_kit/analytics/analytics_events.h"

namespace TollikAnalytics {

class TolFacebookController {
 public:
  // The kit to report to, until `ResetEngine`. Nothing is sent without one.
  static void UseService(platform::SocialAppEvents* service);

  // Once, when the first scene has loaded.
  static void Initialize();
  static void SendCustomEvent(const std::string& eventKey,
                              const std::vector<platform::AnalyticsParameter>& parameters = {});
  static void ActivateApp();

  static void OnAdStarted(AdFormat format);
  static void OnImpressionTracked(const TolImpressionData& data);

 private:
  static void InitCallback();
  static void OnHideUnity(bool isGameShown);
  static void AfterInitialized();
};

}  // namespace TollikAnalytics
