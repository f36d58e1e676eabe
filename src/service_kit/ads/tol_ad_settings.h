// The ad layer's settings, which the designer writes in "config/ad_settings.json".
#pragma once

#include <string>
#include <vector>

#include "game_management/kit_prelude.h"
#include "game_management/utils/serializable_dictionary.h"

namespace TollikAds {

using namespace TollikUtils;

enum class AdEnvironment : int32_t { Test = 0, Production = 1 };

// The mediation service's app key for one app, platform and environment.
struct AdUnit {
  std::string GameId;
};

using Platforms = TollikUtils::SerializableDictionary<AdEnvironment, AdUnit>;

struct PlatformSettings {
  Platforms IOS;
  Platforms Android;
};

// By the app's bundle identifier.
using AdUnitKeys = TollikUtils::SerializableDictionary<std::string, PlatformSettings>;

struct ConsentSettings {
  // Nothing reads it: the entrance opens the overlay itself.
  bool AutoOpenPopup = true;
  // Country codes, as the game-management service gives them.
  std::vector<std::string> Locations;
  bool AutoConsent = false;
};

struct BannerAdSettings {
  bool DisableBannerInitialization = false;
};

struct RewardedVideoAdSettings {
  bool ExtendNextInterstitialDateByRewardedDuration = false;
};

struct NetworkConfig {
  std::string ApplovinKey;
  std::string AdmobKeyIOS;
  std::string AdmobKeyAndroid;
};

struct TolAdSettings {
  // From the asset; a missing or broken one is a fault, and leaves the defaults.
  static TolAdSettings Load();

  AdEnvironment Environment = AdEnvironment::Production;
  AdUnitKeys UnitKeys;
  NetworkConfig Networks;
  ConsentSettings GDPR;
  ConsentSettings CCPA;
  BannerAdSettings Banner;
  RewardedVideoAdSettings RewardedVideo;
};

}  // namespace TollikAds
