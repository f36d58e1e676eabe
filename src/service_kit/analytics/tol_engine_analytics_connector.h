// The hub's connector to the engine's analytics service: it starts the service and turns every hub
// event into a named custom event of it, an ad impression into a content view worth its revenue.
#pragma once

#include "service_kit/analytics/tol_analytics_connector_base.h"

namespace TollikAnalytics {

class TolEngineAnalyticsConnector final : public TolAnalyticsConnectorBase {
 public:
  static constexpr std::string_view EnvironmentName = "production";

  explicit TolEngineAnalyticsConnector(platform::Analytics& service) : _service(service) {}

  std::string ConnectorName() const override { return "Engine Analytics"; }
  void InitializeConnector() override;
  void Report(const std::string& eventName, std::optional<float> valueToSum,
              const std::optional<ReportParameters>& parameters) override;
  void OnInterstitialAttempted() override;
  void OnAdStarted(AdFormat format) override;
  void OnAdRequestResult(AdFormat format, AdNetworkResult result) override;
  void OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result,
                               const std::optional<RewardedVideoParameters>& parameters) override;
  void OnImpressionTracked(const TolImpressionData& data) override;

 private:
  platform::Analytics& _service;
};

}  // namespace TollikAnalytics
