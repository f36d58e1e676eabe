/*
 * Events of the ad layer come in through the private handlers, which check or narrow them and
 * raise the hub's own static events; custom reports come in through the static Report and leave as
 * ReportSent. OnCreate makes the connectors first, then moves the stored flag, subscribes to the
 * ad layer and announces that the hub is ready. The first-level flag lives in the preferences and
 * not in the object, so the static methods can use it without a hub at hand.
 */
#include "service_kit/analytics/tol_analytics_controller.h"

#include "engine/storage/preferences.h"
#include "game_management/client/tol_gm.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "service_kit/analytics/tol_engine_analytics_connector.h"

namespace TollikAnalytics {

using TollikAds::TolAd;
using TollikAds::TolAdController;
using TollikGM::TolGm;

// Only the reference is kept and handed on to the connector, so the service has to outlive the
// hub.
TolAnalyticsController::TolAnalyticsController(platform::Analytics& engineAnalytics)
    : _engineAnalytics(engineAnalytics) {}

// Defined here because the header only declares TolAnalyticsConnectorBase, and a unique_ptr needs
// the complete type to delete it.
TolAnalyticsController::~TolAnalyticsController() = default;

void TolAnalyticsController::OnCreate() {
  Host().KeepAcrossScenes();
  AddConnectors();
  Initialize();
}

void TolAnalyticsController::AddConnectors() {
  _tollikAnalyticsConnectors[SupportedAnalyticsTools::EngineAnalytics] =
      std::make_unique<TolEngineAnalyticsConnector>(_engineAnalytics);
}

const TolAnalyticsConnectorBase* TolAnalyticsController::Connector(
    SupportedAnalyticsTools tool) const {
  // A lookup by find adds no entry for an unknown tool, which operator[] would do. The caller gets
  // null or a pointer that the map still owns.
  const auto found = _tollikAnalyticsConnectors.find(tool);
  return found == _tollikAnalyticsConnectors.end() ? nullptr : found->second.get();
}

void TolAnalyticsController::Initialize() {
  _log.Debug("Initializing the controller.");
  TransferFacebookPref();
  InitializeListeners();
  // The configuration is read inside the callback, once game management is ready. The event below
  // does not wait for it, so its listeners cannot assume that FirstOpen has been sent.
  TolGm::DoAfterInitialized(Bind(this, [] {
    if (TolGm::Config().IsFirstSession) Report("FirstOpen");
  }));
  AnalyticsControllerInitialized.Raise();
}

// Only a flag that an older build really stored is taken over, with its value, so that an
// install which never finished a level can still report its first.
void TolAnalyticsController::TransferFacebookPref() {
  if (!Preferences::HasKey(OlderFirstLevelCompletedKey)) return;
  _log.Debug("Replacing facebook level completed key.");
  // Written before the older key goes, so a run that stops in between repeats the move next time.
  // Once the key is deleted, later runs return early and cannot overwrite the newer flag. A stored
  // 1 becomes true, a stored 0 false.
  SetFirstLevelCompleted(Preferences::GetInt(OlderFirstLevelCompletedKey) == 1);
  Preferences::DeleteKey(OlderFirstLevelCompletedKey);
}

// Tied to the hub, so that a hub that is gone hears nothing.
void TolAnalyticsController::InitializeListeners() {
  TolAdController::InterstitialStartAttempted.Subscribe(
      this, &TolAnalyticsController::OnInterstitialAttempted);
  TolAdController::AdStarted.Subscribe(this, &TolAnalyticsController::OnAdStarted);
  TolAdController::AdRequestResult.Subscribe(this, &TolAnalyticsController::OnAdRequestResult);
  TolAdController::RewardedVideoFinished.Subscribe(
      this, &TolAnalyticsController::OnRewardedVideoFinished);
  TolAd::ImpressionTracked.Subscribe(this, &TolAnalyticsController::OnImpressionTracked);
}

void TolAnalyticsController::Report(const std::string& eventName, std::optional<float> valueToSum,
                                    const std::optional<ReportParameters>& parameters) {
  ReportSent.Raise(eventName, valueToSum, parameters);
}

bool TolAnalyticsController::FirstLevelCompleted() {
  return Preferences::GetInt(FirstLevelCompletedKey) == 1;
}

void TolAnalyticsController::SetFirstLevelCompleted(bool value) {
  Preferences::SetInt(FirstLevelCompletedKey, value ? 1 : 0);
}

void TolAnalyticsController::ReportFirstLevelCompleted() {
  if (FirstLevelCompleted()) return;
  // Set before the report, so a listener that asks FirstLevelCompleted while the event is raised
  // already gets true, and a nested call returns early.
  SetFirstLevelCompleted(true);
  Report("FirstLevelCompleted");
}

void TolAnalyticsController::OnInterstitialAttempted() { InterstitialAttempted.Raise(); }

void TolAnalyticsController::OnAdStarted(AdFormat format) { AdStarted.Raise(format); }

void TolAnalyticsController::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  // Listeners get just filled banner requests. The engine connector counts on this and reports
  // without looking at the arguments.
  if (format == AdFormat::Banner && result == AdNetworkResult::Fill) {
    AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
  }
}

void TolAnalyticsController::OnRewardedVideoFinished(const std::string& videoSource,
                                                     AdUserResult result,
                                                     const RewardedVideoParameters& parameters) {
  if (videoSource.empty()) return _log.Warning("Video source is EMPTY!");
  _log.Debug("Video Source: " + videoSource);
  // The event takes an optional, so the plain parameters are wrapped in a temporary that holds a
  // value but lives only for this call.
  RewardedVideoFinished.Raise(videoSource, result, parameters);
}

void TolAnalyticsController::OnImpressionTracked(const TolImpressionData& data) {
  if (data.AdUnit.empty() || data.Currency.empty()) {
    return _log.Error("ImpressionData is invalid.", "OnImpressionTrackedEvent");
  }
  _log.Debug(fmt::format("Publisher Revenue: {}", data.Revenue), "OnImpressionTracked");
  _log.Debug(fmt::format("Impression Price: {}", static_cast<float>(data.Revenue)),
             "OnImpressionTracked");
  // Listeners get a reference to this local copy, so one that needs the data after the call must
  // copy it.
  const TolImpressionData copy = data;
  ImpressionTracked.Raise(copy);
}

}  // namespace TollikAnalytics
