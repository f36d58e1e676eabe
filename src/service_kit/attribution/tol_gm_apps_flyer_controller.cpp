/*
 * Works in two directions: events of the ad layer become named reports to the attribution service,
 * and the service's answers about the install are stored and announced to the game. OnStart
 * subscribes to both sides before it starts the service, then sends the first-session report once
 * game management is ready. Conversion data runs from onConversionDataSuccess through
 * SetAttribution to SetIsDeeplinkCheckCompleted, which raises DeeplinkCheckCompleted. Named events
 * leave through Report, while ad revenue goes straight to the service's own call for it. The ad
 * layer is heard directly and not through the analytics hub, so the checks on format and source
 * are made here.
 */
#include "service_kit/attribution/tol_gm_apps_flyer_controller.h"

#include <nlohmann/json.hpp>

#include "game_management/client/tol_gm.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "game_management/tol_gm_controller.h"
#include "game_management/utils/device_utility.h"
#include "service_kit/ads/tol_ad_controller.h"

namespace TollikAttribution {
namespace {

using Json = nlohmann::json;
using TollikAds::TolAd;
using TollikAds::TolAdController;
using TollikGM::TolGm;
using TollikGM::TolGmConfig;
using TollikGM::TolGmControllerBase;

// The service writes its booleans as texts, too.
bool IsTrue(const Json& value) {
  // JSON true and the texts "true" and "True" count as true; anything else, such as 1, null or
  // "TRUE", is false.
  if (value.is_boolean()) return value.get<bool>();
  return value.is_string() && (value == "true" || value == "True");
}

std::string NameOf(AdUserResult result) {
  // The names are part of what is reported, so changing one splits the statistics. Without a
  // default label a compiler can warn about a new enum value, and a value outside the list ends as
  // "Error".
  switch (result) {
    case AdUserResult::Watched: return "Watched";
    case AdUserResult::Aborted: return "Aborted";
    case AdUserResult::NotAvailable: return "NotAvailable";
    case AdUserResult::Error: break;
  }
  return "Error";
}

}  // namespace

// The service is kept by reference and has to outlive the component; the two texts are moved into
// it.
TolGMAppsFlyerController::TolGMAppsFlyerController(platform::Attribution& sdk,
                                                   std::string developerKey, std::string appId)
    : _sdk(sdk), _developerKey(std::move(developerKey)), _appId(std::move(appId)) {}

// The subscriptions end with the component.
void TolGMAppsFlyerController::OnStart() {
  Host().KeepAcrossScenes();
  // Subscribed before the service is started below, so that no answer given during the start is
  // missed.
  TolAd::ImpressionTracked.Subscribe(this, &TolGMAppsFlyerController::OnImpressionTracked);
  TolAdController::InterstitialStartAttempted.Subscribe(
      this, &TolGMAppsFlyerController::OnInterstitialAttempted);
  TolAdController::RewardedStartAttempted.Subscribe(
      this, &TolGMAppsFlyerController::OnRewardedStartAttempted);
  TolAdController::AdStarted.Subscribe(this, &TolGMAppsFlyerController::OnAdStarted);
  TolAdController::RewardedVideoFinished.Subscribe(
      this, &TolGMAppsFlyerController::OnRewardedVideoFinished);
  TolAdController::AdRequestResult.Subscribe(this, &TolGMAppsFlyerController::OnAdRequestResult);
  TolAdController::AdFinished.Subscribe(this, &TolGMAppsFlyerController::OnAdFinished);
  _sdk.DeepLinkReceived.Subscribe(this, &TolGMAppsFlyerController::OnDeepLinkReceived);
  _sdk.ConversionDataReceived.Subscribe(this, &TolGMAppsFlyerController::onConversionDataSuccess);
  _sdk.ConversionDataFailed.Subscribe(this, &TolGMAppsFlyerController::onConversionDataFail);
  _sdk.AppOpenAttributed.Subscribe(this, &TolGMAppsFlyerController::onAppOpenAttribution);
  _sdk.AppOpenAttributionFailed.Subscribe(this,
                                          &TolGMAppsFlyerController::onAppOpenAttributionFailure);
  _sdk.PurchaseRevenueValidated.Subscribe(
      this, &TolGMAppsFlyerController::didReceivePurchaseRevenueValidationInfo);

  _sdk.SetIsDebug(false);
  _sdk.StartAdRevenue();
  const std::string deviceId = DeviceUtility::DeviceUniqueId();
  // The id itself stays out of the log.
  Log.Debug(std::string("Device ID: ") + (deviceId.empty() ? "none" : "set"), "Appsflyer Start");
  // Set before StartSdk, so that the service knows the id when it begins to send.
  _sdk.SetCustomerUserId(deviceId);
  if (_appId.empty()) {
    Log.Warning("Appsflyer cannot be initialized since AndroidId cannot be found in the project.");
  } else {
    _sdk.InitSdk(_developerKey, _appId);
    _sdk.EnableAndroidIdCollection(true);
  }
  _sdk.StartPurchaseConnector();
  _sdk.StartSdk();
  TolGmControllerBase::DoAfterInitialized(Bind(this, [this] {
    // HasConfig is tested first, so the configuration is not read when there is none. Later
    // sessions end here and send nothing.
    if (!TolGm::HasConfig() || !TolGm::Config().IsFirstSession) return;
    Log.Debug("Sending first session report...");
    Report("FirstSession",
           platform::AttributionValues{{"Source", TolGmConfig::GetNonEmptyRefSource()}});
    Log.Debug("First session report sent!");
  }));
}

void TolGMAppsFlyerController::Report(const std::string& eventName,
                                      const std::optional<platform::AttributionValues>& values) {
  Log.Debug("Triggering AppsFlyer report function for: $" + eventName);
  // Missing values become an empty set, so the service gets a set in either case.
  _sdk.SendEvent(eventName, values.value_or(platform::AttributionValues{}));
}

void TolGMAppsFlyerController::SendLevelReachedEvent(int levelReached) {
  Log.Debug(fmt::format("Sending level reached event: {}", levelReached));
  // Level 5 is sent as "level_reached_5", without values.
  Report(fmt::format("level_reached_{}", levelReached));
}

void TolGMAppsFlyerController::SetIsDeeplinkCheckCompleted(bool value) {
  _isDeeplinkCheckCompleted = value;
  // The event is raised for true only, and its argument says whether a status text was found: a
  // missing or empty status gives false, any other text true. The status therefore has to be
  // stored before this call, and the flag is already set when listeners run.
  if (value) DeeplinkCheckCompleted.Raise(!_afStatus.value_or("").empty());
}

void TolGMAppsFlyerController::onConversionDataSuccess(const std::string& conversionData) {
  Log.Debug("didReceiveConversionData", conversionData);
  Log.Debug("AppsFlyerId: " + _sdk.AttributionId());
  // With exceptions turned off, broken text gives a discarded value instead of a throw. That is no
  // object, so it becomes an empty one below and the attribution still runs to its end, with an
  // empty status.
  Json data = Json::parse(conversionData, nullptr, false);
  if (!data.is_object()) {
    Log.Warning("The conversion data is no JSON object.", "didReceiveConversionData");
    data = Json::object();
  }
  // Read before the loop removes fields, so the answer holds even if this key is among the
  // excluded ones. The contains test comes first because operator[] would add a null entry for a
  // missing key.
  const bool isFirstLaunch = data.contains("is_first_launch") && IsTrue(data["is_first_launch"]);
  for (const std::string_view key : ExcludedFields) data.erase(std::string(key));
  // An id that came with the data is kept; otherwise the service's own is filled in, so the stored
  // text carries one.
  if (!data.contains("appsFlyerId")) data["appsFlyerId"] = _sdk.AttributionId();
  if (isFirstLaunch) {
    Log.Debug("First Launch, writing conversion data");
    // Stored on the first launch only, after the excluded fields are gone, and before
    // SetAttribution asks for the player's attribution to be updated. Data of later launches still
    // sets the status below.
    TolGmConfig::ConversionData.Set(data.dump());
  }
  std::string afStatus;
  if (const auto found = data.find("af_status"); found != data.end()) {
    // A status that is not a text is taken as it was written.
    afStatus = found->is_string() ? found->get<std::string>() : found->dump();
  }
  SetAttribution(afStatus);
}

void TolGMAppsFlyerController::SetAttribution(const std::string& afStatus) {
  // Comes first, since SetIsDeeplinkCheckCompleted at the end reads it to tell its listeners
  // whether a status was found.
  _afStatus = afStatus;
  Log.Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND!" : "Valid deeplink could NOT be found!");
  // The flag is only read here. Until it is set elsewhere, each new conversion answer asks for the
  // update again.
  if (TolGmConfig::IsAttributionUpdated.Get()) {
    Log.Debug("Attribution is ALREADY updated!");
  } else {
    TolGm::DoAfterInitialized(Bind(this, [] { TolGm::Reporting().UpdatePlayerAttribution(); }));
  }
  // Does not depend on the update above, which may still be waiting for game management, so
  // listeners cannot take the event as a sign that the attribution has been sent.
  SetIsDeeplinkCheckCompleted(true);
}

// Leaves the status and the check as they were: DeeplinkCheckCompleted is not raised from here, so
// a listener cannot count on it in every run.
void TolGMAppsFlyerController::onConversionDataFail(const std::string& error) {
  Log.Debug("didReceiveConversionDataWithError", error);
}

void TolGMAppsFlyerController::onAppOpenAttribution(const std::string& attributionData) {
  Log.Debug("onAppOpenAttribution", attributionData);
}

void TolGMAppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
  Log.Debug("onAppOpenAttributionFailure", error);
}

void TolGMAppsFlyerController::didReceivePurchaseRevenueValidationInfo(
    const std::string& validationInfo) {
  _sdk.Log("didReceivePurchaseRevenueValidationInfo", validationInfo);
}

// Only the first deep link of a run is noticed.
void TolGMAppsFlyerController::OnDeepLinkReceived(const std::string& /*link*/) {
  // The link itself is not read; whether the session counts as a deep link is decided from the
  // conversion data.
  _sdk.DeepLinkReceived.Unsubscribe(this, &TolGMAppsFlyerController::OnDeepLinkReceived);
  Log.Debug("Deeplink is received!");
}

void TolGMAppsFlyerController::OnInterstitialAttempted() {
  Log.Debug("Reported InterstitialAttempt");
  Report("InterstitialAttempt");
}

void TolGMAppsFlyerController::OnRewardedStartAttempted() {
  Log.Debug("Reported rewarded video attempt");
  Report("RewardedAttempt");
}

void TolGMAppsFlyerController::OnAdStarted(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    Log.Debug("Reported InterstitialShow");
    Report("InterstitialShow");
  } else if (format == AdFormat::RewardedVideo) {
    Log.Debug("Reported RewardedShow");
    Report("RewardedShow");
  }
}

void TolGMAppsFlyerController::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  // The ad layer's event comes unfiltered, so the test that the analytics hub makes for its
  // listeners is repeated here.
  if (format == AdFormat::Banner && result == AdNetworkResult::Fill) Report("BannerWatched");
}

void TolGMAppsFlyerController::OnAdFinished(AdFormat format, AdUserResult result) {
  // Covers just the rewarded video that could not be shown; the other outcomes are reported with
  // their source in OnRewardedVideoFinished.
  if (format == AdFormat::RewardedVideo && result == AdUserResult::NotAvailable) {
    Report("RewardedNotReady");
  }
}

void TolGMAppsFlyerController::OnRewardedVideoFinished(
    const std::string& source, AdUserResult result, const RewardedVideoParameters& /*parameters*/) {
  if (source.empty()) return Log.Warning("Video source is EMPTY!");
  Log.Debug("Video Source: " + source);
  // The result goes out by name, such as "Aborted", and not as the number that the engine
  // connector sends. The caller's extra parameters are left out.
  Report("RewardedVideoDetails",
         platform::AttributionValues{{"Reason", source}, {"Result", NameOf(result)}});
}

void TolGMAppsFlyerController::OnImpressionTracked(const TolImpressionData& data) {
  // These values are texts, so the revenue is formatted here, 0.02 as "0.02", and also passed as a
  // number in the call below. The currency is the one that came with the impression.
  const platform::AttributionValues values{
      {"ad_format", data.AdFormat},   {"ad_unit", data.AdUnit},
      {"ad_network", data.AdNetwork}, {"revenue", fmt::format("{}", data.Revenue)},
      {"currency", data.Currency},    {"country", data.Country},
      {"placement", data.Placement},  {"ecpmPayload", data.EcpmPayload}};
  Log.Debug("AppsFlyerAdRevenue tracked impression data: " + data.AdFormat + ", " + data.AdUnit +
            ", " +
            fmt::format("{}, {}, {}, {}, {}, {}", data.AdNetwork, data.Revenue, data.Currency,
                        data.Country, data.Placement, data.EcpmPayload));
  _sdk.LogAdRevenue(data.AdNetwork, std::string(MediationNetwork), data.Revenue, data.Currency,
                    values);
}

}  // namespace TollikAttribution
