// The kit's analytics hub: it hears the ad layer's events, passes on those worth reporting as its
// own, and takes custom reports, so that no reporting code needs to know which analytics services
// are present. Each service is served by a connector that listens to the hub.
#pragma once

#include <map>
#include <memory>

#include "service_kit/analytics/analytics_events.h"

namespace TollikAnalytics {

class TolAnalyticsConnectorBase;

class TolAnalyticsController final : public Component {
 public:
  static constexpr std::string_view FirstLevelCompletedKey = "gmFirstLevelCompleted";
  // The key under which older builds kept the same flag.
  static constexpr std::string_view OlderFirstLevelCompletedKey = "facebookFirstLevelCompleted";

  static inline Event<> InterstitialAttempted;
  static inline Event<AdFormat> AdStarted;
  static inline Event<AdFormat, AdNetworkResult> AdRequestResult;
  static inline Event<const std::string& /*videoSource*/, AdUserResult,
                      const std::optional<RewardedVideoParameters>&>
      RewardedVideoFinished;
  static inline Event<const TolImpressionData&> ImpressionTracked;
  static inline Event<const std::string& /*eventName*/, std::optional<float> /*valueToSum*/,
                      const std::optional<ReportParameters>&>
      ReportSent;
  static inline Event<> AnalyticsControllerInitialized;

  // The engine's analytics service, which the one connector reports to.
  explicit TolAnalyticsController(platform::Analytics& engineAnalytics);
  ~TolAnalyticsController() override;

  static void Report(const std::string& eventName, std::optional<float> valueToSum = {},
                     const std::optional<ReportParameters>& parameters = {});
  // Once for the install.
  static void ReportFirstLevelCompleted();
  static bool FirstLevelCompleted();
  static void SetFirstLevelCompleted(bool value);

  const TolAnalyticsConnectorBase* Connector(SupportedAnalyticsTools tool) const;

 private:
  void OnCreate() override;
  void AddConnectors();
  void Initialize();
  void TransferFacebookPref();
  void InitializeListeners();

  void OnInterstitialAttempted();
  void OnAdStarted(AdFormat format);
  void OnAdRequestResult(AdFormat format, AdNetworkResult result);
  void OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result,
                               const RewardedVideoParameters& parameters);
  void OnImpressionTracked(const TolImpressionData& data);

  platform::Analytics& _engineAnalytics;
  std::map<SupportedAnalyticsTools, std::unique_ptr<TolAnalyticsConnectorBase>>
      _tollikAnalyticsConnectors;
  const TolLog _log{"TolAnalyticsController", DebugLevels::Debug};
};

}  // namespace TollikAnalytics
