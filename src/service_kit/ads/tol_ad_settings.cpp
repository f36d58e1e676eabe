/*
 * Reads the ad settings from a JSON asset into TolAdSettings. Load checks the root, then goes
 * through the sections one by one. An absent section leaves its defaults, so a partial file is
 * accepted without a fault.
 */
#include "service_kit/ads/tol_ad_settings.h"

#include "engine/storage/assets.h"
#include "game_management/kit_prelude.h"

namespace TollikAds {
namespace {

constexpr std::string_view File = "config/ad_settings.json";

// No platform section gives an empty map, and an environment without a key gets no entry, so a
// lookup must allow for a miss.
Platforms ReadPlatforms(const std::optional<JsonValue>& json) {
  Platforms platforms;
  if (!json) return platforms;
  for (const auto& [environment, name] : {std::pair{AdEnvironment::Test, "test"},
                                          std::pair{AdEnvironment::Production, "production"}}) {
    if (auto key = json->Get<std::string>(name))
      platforms.insert_or_assign(environment, AdUnit{*key});
  }
  return platforms;
}

ConsentSettings ReadConsent(const std::optional<JsonValue>& json) {
  ConsentSettings consent;
  if (!json) return consent;
  // True when left out, unlike autoConsent, which has to be switched on.
  consent.AutoOpenPopup = json->Get<bool>("autoOpenPopup").value_or(true);
  if (auto locations = json->Find("locations"))
    consent.Locations = locations->ItemsAs<std::string>();
  consent.AutoConsent = json->GetOrDefault<bool>("autoConsent");
  return consent;
}

}  // namespace

TolAdSettings TolAdSettings::Load() {
  const JsonValue json = JsonValue::ParseObject(Assets::Read(File).value_or(""));
  TolAdSettings settings;
  if (!json.IsObject()) {
    // The fault is reported and the caller still gets a settings object, set to Production and
    // without app keys.
    ReportFault("The asset {} is missing or is no JSON object", File);
    return settings;
  }
  // The match is exact: "test" in lower case, or no entry, leaves Production.
  if (json.GetOrDefault<std::string>("environment") == "Test") {
    settings.Environment = AdEnvironment::Test;
  }
  if (auto apps = json.Find("adUnitKeys")) {
    for (const JsonValue& app : apps->Items()) {
      // If a bundle id occurs twice, the later entry replaces the earlier.
      settings.UnitKeys.insert_or_assign(
          app.GetOrDefault<std::string>("bundleId"),
          PlatformSettings{.IOS = ReadPlatforms(app.Find("ios")),
                           .Android = ReadPlatforms(app.Find("android"))});
    }
  }
  settings.GDPR = ReadConsent(json.Find("gdpr"));
  settings.CCPA = ReadConsent(json.Find("ccpa"));
  if (auto banner = json.Find("banner")) {
    settings.Banner.DisableBannerInitialization =
        banner->GetOrDefault<bool>("disableBannerInitialization");
  }
  if (auto rewarded = json.Find("rewardedVideo")) {
    settings.RewardedVideo.ExtendNextInterstitialDateByRewardedDuration =
        rewarded->GetOrDefault<bool>("extendNextInterstitialDateByRewardedDuration");
  }
  return settings;
}

}  // namespace TollikAds
