// The vocabulary of the kit's analytics: which services it reports to, and the parameters of a
// custom report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAnalytics {

using namespace TollikUtils;
using TollikAds::AdFormat;
using TollikAds::AdNetworkResult;
using TollikAds::AdUserResult;
using TollikAds::RewardedVideoParameters;
using TollikAds::TolImpressionData;

enum class SupportedAnalyticsTools : int32_t { EngineAnalytics = 0 };

// A parameter whose value is absent is left out of what is sent.
struct ReportParameter {
  std::string Name;
  std::optional<platform::AnalyticsValue> Value;
};
using ReportParameters = std::vector<ReportParameter>;

}  // namespace TollikAnalytics
