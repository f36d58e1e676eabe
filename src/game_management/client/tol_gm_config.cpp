#include "game_management/client/tol_gm_config.h"

#include "engine/core/parse_number.h"
#include "game_management/client/tol_gm.h"
#include "game_management/kit_settings.h"
#include "game_management/utils/date_time_extensions.h"
#include "game_management/utils/device_utility.h"

namespace TollikGM {
namespace {

constexpr std::string_view FirstRunMarkerKey = "gmIsFirstTime";
constexpr StoredText InitialLaunchDate{"gmInitialLaunchTime"};
constexpr StoredText LastActiveDate{"gmLastActiveAt"};

const TolLog logger("TolGmConfig", DebugLevels::Debug);

DateTime ReadDate(StoredText stored) {
  return DateTimeExtensions::ParseLongDate(stored.Get()).value_or(Clock::UtcNow());
}

}  // namespace

TolGmConfig::TolGmConfig(int gameId, std::string secretKey)
    : GameId(gameId),
      SecretKey(std::move(secretKey)),
      DeviceId(DeviceUtility::DeviceUniqueId()),
      DeviceModel(DeviceUtility::GetDeviceModel()),
      DeviceOs(DeviceUtility::GetDeviceOs()),
      Language(Device::Language()),
      IsFirstSession(!Preferences::HasKey(FirstRunMarkerKey)) {
  Preferences::SetString(DeviceUtility::SavedDeviceIdKey, DeviceId);
  if (IsFirstSession) {
    Preferences::SetInt(FirstRunMarkerKey, 0);
    SetInitialLaunchTime(Clock::UtcNow());
  }
  GetAdvertisingId();
}

DateTime TolGmConfig::InitialLaunchTime() { return ReadDate(InitialLaunchDate); }

void TolGmConfig::SetInitialLaunchTime(DateTime time) {
  InitialLaunchDate.Set(DateTimeExtensions::ToLongDate(Clock::ToUtc(time)));
}

DateTime TolGmConfig::LastActiveAt() { return ReadDate(LastActiveDate); }

void TolGmConfig::SetLastActiveAt(DateTime time) {
  LastActiveDate.Set(DateTimeExtensions::ToLongDate(time));
}

int TolGmConfig::PlatformId() { return TolGm::SimulatePlatform; }

float TolGmConfig::ClientVersion() {
  const std::string& text = KitSettings::Current().AppVersion;
  if (const auto version = ParseNumber<float>(text)) return *version;
  throw std::invalid_argument(fmt::format("The app version \"{}\" is no decimal number", text));
}

std::string TolGmConfig::Locale() { return Device::Locale(); }

int TolGmConfig::UserAge() { return (Clock::UtcNow() - InitialLaunchTime()).Days(); }

std::string TolGmConfig::GetNonEmptyRefSource() {
  const std::string source = RefSource.Get();
  return source.empty() ? "Organic" : source;
}

std::string TolGmConfig::GetAdvertisingId() {
  const auto id = Device::AdvertisingId();
  if (id) {
    OnAdvertisingIdReceived(*id, true);
  } else {
    logger.Warning(
        "Failed to fetch Advertising Id for Android. The exception was: this device has none");
  }
  return id.value_or("");
}

void TolGmConfig::OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled) {
  logger.Debug(fmt::format("Advertising Id Received. Id: {}, TrackingEnabled: {}", advertisingId,
                           BoolText(trackingEnabled)));
  IsAdvertisingIdReceived = true;
  const bool isLimited = advertisingId == ZeroAdvertisingId;
  AdvertisingId.Set(isLimited ? "" : advertisingId);
  if (!isLimited) AdvertisingIdReceived.Raise();
}

}  // namespace TollikGM
