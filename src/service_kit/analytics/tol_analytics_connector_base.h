// The base of a connector that forwards the analytics hub's events to one analytics service. A
// connector listens from the hub's announcement that it is ready until the connector is gone.
#pragma once

#include "service_kit/analytics/analytics_events.h"

namespace TollikAnalytics {

class TolAnalyticsConnectorBase : public Trackable {
 public:
  TolAnalyticsConnectorBase();
  TolAnalyticsConnectorBase(const TolAnalyticsConnectorBase&) = delete;
  TolAnalyticsConnectorBase& operator=(const TolAnalyticsConnectorBase&) = delete;
  virtual ~TolAnalyticsConnectorBase() = default;

  // Only for log lines.
  virtual std::string ConnectorName() const = 0;
  virtual void InitializeConnector();
  virtual void Report(const std::string& eventName, std::optional<float> valueToSum,
                      const std::optional<ReportParameters>& parameters);
  virtual void OnInterstitialAttempted();
  virtual void OnAdStarted(AdFormat format);
  virtual void OnAdRequestResult(AdFormat format, AdNetworkResult result);
  virtual void OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result,
                                       const std::optional<RewardedVideoParameters>& parameters);
  virtual void OnImpressionTracked(const TolImpressionData& data);

 protected:
  static const TolLog& tolLog();

 private:
  void SubscribeToAnalyticsController();
};

}  // namespace TollikAnalytics
