#include "game_management/client/tol_gm_game_settings.h"

namespace TollikGM {
namespace {

using Settings = TolGmGameSettings;

constexpr std::pair<std::string_view, Settings::Text Settings::*> Texts[] = {
    {"adjustFirstOpenEvent", &Settings::AdjustFirstOpenEventToken},
    {"adjustFirstLevelCompletedEvent", &Settings::AdjustFirstLevelCompletedEvent},
    {"adjustInterstitialAttemptEvent", &Settings::AdjustInterstitialAttemptEvent},
    {"adjustInterstitialShowEvent", &Settings::AdjustInterstitialShowEvent},
    {"adjustRewardedShowEvent", &Settings::AdjustRewardedShowEvent},
    {"adjustPaymentInitEvent", &Settings::AdjustPaymentInitEventToken},
    {"adjustGiftEvent", &Settings::AdjustGiftEventToken},
    {"appStoreId", &Settings::AppStoreId},
};

constexpr std::pair<std::string_view, bool Settings::*> Switches[] = {
    {"trackProgress", &Settings::TrackProgress},
    {"pushEnabled", &Settings::PushEnabled},
    {"liveTuneEnabled", &Settings::LiveTuneEnabled},
    {"subscriptionEnabled", &Settings::SubscriptionEnabled},
    {"leaderboardEnabled", &Settings::LeaderboardEnabled},
    {"legacyMarketingEnabled", &Settings::LegacyMarketingEnabled},
};

}  // namespace

std::optional<Settings> TolGmGameSettings::Parse(std::string_view text) {
  const JsonValue json = JsonValue::ParseObject(text);
  Settings settings;
  bool isSound = json.IsObject() && json.IsAbsentOr<float>("minClientVersion");
  settings.MinClientVersion = json.GetOrDefault<float>("minClientVersion");
  for (const auto& [key, field] : Texts) settings.*field = json.Get<std::string>(key);
  // A switch misread as off could, for one, throw away the stored progress.
  for (const auto& [key, field] : Switches) {
    isSound &= json.IsAbsentOr<bool>(key);
    settings.*field = json.GetOrDefault<bool>(key);
  }
  return isSound ? std::optional(settings) : std::nullopt;
}

void TolGmGameSettings::CopyFrom(const Settings& other) {
  for (const auto& [key, field] : Texts) {
    if (other.*field) this->*field = other.*field;
  }
  if (other.MinClientVersion != 0) MinClientVersion = other.MinClientVersion;
  for (const auto& [key, field] : Switches) this->*field = other.*field;
}

}  // namespace TollikGM
