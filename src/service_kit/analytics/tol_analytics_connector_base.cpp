/*
 * Links a connector to the analytics hub in two steps: the constructor subscribes to the hub's
 * ready event, and that event subscribes the report handlers. The handlers are virtual and
 * subscribed as member pointers, so a derived class's overrides receive the hub's events. The
 * versions here only write a debug line and send nothing.
 */
#include "service_kit/analytics/tol_analytics_connector_base.h"

#include "service_kit/analytics/tol_analytics_controller.h"

namespace TollikAnalytics {

using Hub = TolAnalyticsController;

// Built on first use and shared by all connectors, so it exists even for a connector created
// during static initialization.
const TolLog& TolAnalyticsConnectorBase::tolLog() {
  static const TolLog log{"TolAnalyticsConnectorBase", DebugLevels::Debug};
  return log;
}

// Does no more than subscribe, because ConnectorName is pure virtual and has no implementation to
// call until the derived object is built.
TolAnalyticsConnectorBase::TolAnalyticsConnectorBase() {
  Hub::AnalyticsControllerInitialized.Subscribe(this,
                                                &TolAnalyticsConnectorBase::InitializeConnector);
}

// An override must call this one: SubscribeToAnalyticsController is private, and without it none
// of the report handlers is subscribed.
void TolAnalyticsConnectorBase::InitializeConnector() {
  tolLog().Debug(fmt::format("Connector for {} initializing.", ConnectorName()));
  SubscribeToAnalyticsController();
  tolLog().Debug(fmt::format("{} Connector listening...", ConnectorName()));
}

// Each subscription ends with the connector, which ends with its hub.
void TolAnalyticsConnectorBase::SubscribeToAnalyticsController() {
  Hub::ReportSent.Subscribe(this, &TolAnalyticsConnectorBase::Report);
  Hub::InterstitialAttempted.Subscribe(this, &TolAnalyticsConnectorBase::OnInterstitialAttempted);
  Hub::AdStarted.Subscribe(this, &TolAnalyticsConnectorBase::OnAdStarted);
  Hub::AdRequestResult.Subscribe(this, &TolAnalyticsConnectorBase::OnAdRequestResult);
  Hub::RewardedVideoFinished.Subscribe(this, &TolAnalyticsConnectorBase::OnRewardedVideoFinished);
  Hub::ImpressionTracked.Subscribe(this, &TolAnalyticsConnectorBase::OnImpressionTracked);
}

// The value and the parameters may both be absent, so an override must check them before use.
void TolAnalyticsConnectorBase::Report(const std::string& /*eventName*/,
                                       std::optional<float> /*valueToSum*/,
                                       const std::optional<ReportParameters>& /*parameters*/) {
  tolLog().Debug("Trying to send custom event report with " + ConnectorName());
}

void TolAnalyticsConnectorBase::OnInterstitialAttempted() {
  tolLog().Debug("Trying to send interstitial attempt report with " + ConnectorName());
}

void TolAnalyticsConnectorBase::OnAdStarted(AdFormat /*format*/) {
  tolLog().Debug("Trying to send ad start report with " + ConnectorName());
}

void TolAnalyticsConnectorBase::OnAdRequestResult(AdFormat /*format*/, AdNetworkResult /*result*/) {
  tolLog().Debug("Trying to send ad request result report with " + ConnectorName());
}

void TolAnalyticsConnectorBase::OnRewardedVideoFinished(
    const std::string& /*videoSource*/, AdUserResult /*result*/,
    const std::optional<RewardedVideoParameters>& /*parameters*/) {
  tolLog().Debug("Trying to send rewarded video finish report with " + ConnectorName());
}

// A revenue of 0 can mean that the impression came without a figure, since TolAd fills in 0 for
// that case.
void TolAnalyticsConnectorBase::OnImpressionTracked(const TolImpressionData& /*data*/) {
  tolLog().Debug("Trying to send  impression track report with " + ConnectorName());
}

}  // namespace TollikAnalytics
