// The identity of the install, as the game-management client sends it.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/utils/stored.h"

namespace TollikGM {

class TolGmConfig {
 public:
  // What a platform gives for a user who has limited ad tracking.
  static constexpr std::string_view ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
  static constexpr int Environment = 3;

  static constexpr StoredText AdvertisingId{"gmAdvertisingId"};
  static constexpr StoredFlag IsAdvertisingIdUpdated{"gmAdvertisingIdUpdated"};
  static constexpr StoredText ConversionData{"gmConversionData"};
  static constexpr StoredText RefSource{"gmRefSource"};
  static constexpr StoredText RefCampaign{"gmRefCampaign"};
  static constexpr StoredText RefAdGroup{"gmRefAdGroup"};
  static constexpr StoredText RefCreative{"gmRefCreative"};
  static constexpr StoredText PushToken{"gmPushToken"};
  static constexpr StoredFlag IsAttributionUpdated{"gmIsAttributionUpdated"};
  static constexpr StoredFlag IsPushTokenSent{"gmIsPushTokenSent"};

  // An advertising id other than the zero id has been stored.
  static inline Event<> AdvertisingIdReceived;

  TolGmConfig(int gameId, std::string secretKey);

  // Only the day of each is stored. Without one they are the present.
  static DateTime InitialLaunchTime();
  static void SetInitialLaunchTime(DateTime time);
  static DateTime LastActiveAt();
  static void SetLastActiveAt(DateTime time);

  static int PlatformId();
  // Throws when the app's version is no plain decimal.
  static float ClientVersion();
  static std::string Locale();
  // Whole days since the day of the first launch.
  static int UserAge();
  static std::string GetNonEmptyRefSource();

  // Looks the id up again. Empty when the platform has none.
  std::string GetAdvertisingId();
  void OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled);

  int GameId;
  std::string SecretKey;
  bool IsAdvertisingIdReceived = false;
  std::string DeviceId;
  std::string DeviceModel;
  std::string DeviceOs;
  std::string Language;
  bool IsFirstSession;
  int AbTestId = 0;
  int AbTestGroup = 0;
};

}  // namespace TollikGM
