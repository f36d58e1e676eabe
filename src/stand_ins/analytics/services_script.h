// What the stand-ins of the analytics, attribution, social, push and review services are told to
// do. Tests and journeys set it; a change takes effect at the next call.
#pragma once

#include <string>

#include "platform/analytics.h"
#include "platform/review.h"

namespace zubo {

struct ServicesScript {
  // The analytics services refuse to start, or to record, for want of consent.
  bool AnalyticsRefuses = false;
  platform::DependencyStatus Dependencies = platform::DependencyStatus::Available;

  // The conversion data that the attribution service sends at each start, a JSON object, which
  // it marks as the install's first launch or not. Empty fails it instead.
  std::string ConversionData = R"({"af_status":"Organic","install_time":"2026-12-01"})";

  // The social network's kit fails to start.
  bool SocialFails = false;

  // The push service's ids of this device; an empty one stands for an id not yet known.
  std::string PushUserId = "push-user-1";
  std::string PushToken = "push-token-secret";
  bool PushPostFails = false;

  // The review flow answers with these.
  platform::ReviewErrorCode ReviewRequestError = platform::ReviewErrorCode::NoError;
  platform::ReviewErrorCode ReviewLaunchError = platform::ReviewErrorCode::NoError;

  // Until `ResetEngine`.
  static ServicesScript& Current();
  static void Change(ServicesScript script);
};

}  // namespace zubo
