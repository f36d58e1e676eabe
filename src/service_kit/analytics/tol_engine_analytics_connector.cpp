/*
 * The hub's events arrive in the On... handlers, which call the base class first, then choose a
 * name and parameters and pass them to Report. Report is the single way to the service's
 * RecordEvent, so the rules on missing values and on valueToSum hold for custom reports and ad
 * events alike. Exceptions of the service end here as logged warnings and do not travel back into
 * the hub.
 */
#include "service_kit/analytics/tol_engine_analytics_connector.h"

namespace TollikAnalytics {

void TolEngineAnalyticsConnector::InitializeConnector() {
  try {
    _service.Start(std::string(EnvironmentName));
  } catch (const std::exception& error) {
    tolLog().Warning(std::string("Consent was not available, reason: ") + error.what());
  }
  // Stands after the catch, so the base class's own initialisation runs whether or not the service
  // could start.
  TolAnalyticsConnectorBase::InitializeConnector();
}

void TolEngineAnalyticsConnector::Report(const std::string& eventName,
                                         std::optional<float> valueToSum,
                                         const std::optional<ReportParameters>& parameters) {
  TolAnalyticsConnectorBase::Report(eventName, valueToSum, parameters);
  if (_service.State() == platform::AnalyticsState::Uninitialized) {
    tolLog().Warning("Engine Analytics services are not initialized yet.");
  }
  tolLog().Debug("Sending a new custom event to Engine Analytics.");
  std::vector<platform::AnalyticsParameter> sent;
  // A parameter without a value is left out, and the others keep their order. Absent parameters
  // count as an empty list.
  for (const ReportParameter& parameter : parameters.value_or(ReportParameters{})) {
    if (parameter.Value) sent.push_back({parameter.Name, *parameter.Value});
  }
  const auto isValueToSum = [](const auto& parameter) { return parameter.Name == "valueToSum"; };
  // A parameter named valueToSum wins over the argument: with an argument of 2.5 and a parameter
  // of 7, only 7 is sent. The check runs on the filtered list, so a parameter of that name without
  // a value does not keep the argument out.
  if (valueToSum && std::ranges::none_of(sent, isValueToSum)) {
    sent.push_back({"valueToSum", static_cast<double>(*valueToSum)});
  }
  try {
    _service.RecordEvent(eventName, sent);
    tolLog().Debug("Engine Analytics custom event sent: " + eventName);
  } catch (const std::exception& error) {
    tolLog().Warning(std::string("Consent was not available , reason: ") + error.what());
  }
}

void TolEngineAnalyticsConnector::OnInterstitialAttempted() {
  TolAnalyticsConnectorBase::OnInterstitialAttempted();
  Report("InterstitialAttempt", {}, {});
}

void TolEngineAnalyticsConnector::OnAdStarted(AdFormat format) {
  TolAnalyticsConnectorBase::OnAdStarted(format);
  // Other formats, such as banners, go to the base class but send no event.
  if (format == AdFormat::Interstitial) {
    tolLog().Debug("Reported InterstitialShow");
    Report("InterstitialShow", {}, {});
  } else if (format == AdFormat::RewardedVideo) {
    tolLog().Debug("Reported RewardedShow");
    Report("RewardedShow", {}, {});
  }
}

void TolEngineAnalyticsConnector::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  TolAnalyticsConnectorBase::OnAdRequestResult(format, result);
  // Neither argument is checked, because the hub raises this event only for a banner request that
  // was filled.
  Report("BannerWatched", {}, {});
}

// The parameters are copied, since other listeners of the ad layer see the same ones; "Reason"
// and "Result" replace any that a caller put there.
void TolEngineAnalyticsConnector::OnRewardedVideoFinished(
    const std::string& videoSource, AdUserResult result,
    const std::optional<RewardedVideoParameters>& parameters) {
  ReportParameters details;
  for (const auto& [name, value] : parameters.value_or(RewardedVideoParameters{})) {
    if (name != "Reason" && name != "Result") details.push_back({name, value});
  }
  details.push_back({"Reason", videoSource});
  // The result goes out as the number behind the enum value, so reordering AdUserResult would
  // change the meaning of what is reported.
  details.push_back({"Result", static_cast<int64_t>(ToUnderlying(result))});
  // The base class gets the caller's own parameters, without the two entries added above.
  TolAnalyticsConnectorBase::OnRewardedVideoFinished(videoSource, result, parameters);
  tolLog().Debug("Video Source: " + videoSource);
  Report("RewardedVideoDetails", {}, details);
}

void TolEngineAnalyticsConnector::OnImpressionTracked(const TolImpressionData& data) {
  TolAnalyticsConnectorBase::OnImpressionTracked(data);
  try {
    // Only "Fullscreen" is renamed; a unit called "Banner", for example, keeps its name as the
    // content type.
    const std::string contentType = data.AdUnit == "Fullscreen" ? "Interstitial" : data.AdUnit;
    const auto price = static_cast<float>(data.Revenue);
    if (contentType.empty() || data.Currency.empty()) {
      return tolLog().Error("ImpressionData is invalid.", "OnImpressionTrackedEvent");
    }
    tolLog().Debug(fmt::format("Publisher Revenue: {}", data.Revenue), "OnImpressionTracked");
    tolLog().Debug(fmt::format("Impression Price: {}", price), "OnImpressionTracked");
    const ReportParameters parameters{{"content_type", contentType},
                                      {"currency_type", data.Currency}};
    // The price is scaled by 10000 and travels as valueToSum: a revenue of 0.02 is sent as about
    // 200, while the currency parameter stays as it came.
    Report("mobile_content_view", price * 10000.0f, parameters);
  } catch (const std::exception&) {
    tolLog().Error("ImpressionData is invalid.", "OnImpressionTrackedEvent");
  }
}

}  // namespace TollikAnalytics
