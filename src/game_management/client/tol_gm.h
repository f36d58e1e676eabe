// The client of the game-management service, which registers the install, hands out settings and
// the time, and takes reports. `TolGmController` brings it to life.
#pragma once

#include "engine/net/http_form.h"
#include "game_management/client/tol_gm_config.h"
#include "game_management/client/tol_gm_game_settings.h"

namespace TollikGM {

class TolGmLiveTune;
class TolGmPlayerProgress;
class TolGmPlayerProperties;
class TolGmReporting;
class TolRemoteSettingsProvider;

enum class InitializationStatus : int32_t {
  Failed = -1,
  NotStarted = 0,
  Initializing = 1,
  RetryingToSolveConnectionProblems = 2,
  WaitingToConnectInternet = 3,
  Initialized = 5,
};
constexpr EnumRange RangeOf(InitializationStatus) { return {-1, 5}; }

enum class ServerTimeStatus : int32_t {
  Failed = -1,
  NotStarted = 0,
  Initializing = 1,
  Initialized = 5
};
constexpr EnumRange RangeOf(ServerTimeStatus) { return {-1, 5}; }

class TolGm {
 public:
  static constexpr float RetryIntervalInSeconds = 10;
  static constexpr std::string_view GameSettingsKey = "gameSettings";
  static constexpr std::string_view ServerTimeKey = "serverTime";

  // The platform number of a build for neither kind of phone.
  static inline int SimulatePlatform = 0;

  // With the service's whole answer. `IsInitialized` is true by then, and `Status` follows.
  static inline Event<const JsonValue&, const TolGmGameSettings&> Initialized;
  static inline Event<InitializationStatus> StatusChanged;
  static inline Event<ServerTimeStatus> FetchServerTimeStatusChanged;
  // For when the service takes player properties; nothing raises it yet.
  static inline Event<> SentPlayerPropertyToGameMaster;

  // Makes the client's components, for the service at that HTTPS address.
  static void SetUp(std::string baseUrl, TolGmGameSettings gameSettings);
  static bool IsSetUp();

  // Registers as soon as the device is online, and tries again after every failure.
  static void Initialize(TolGmConfig config);
  static bool IsInitialized() { return PlayerId() != 0; }
  static InitializationStatus Status();

  static void DoAfterInitialized(Action action);
  // For an action that takes the arguments of `Initialized`.
  template <class Handler>
    requires(!std::invocable<Handler>)
  static void DoAfterInitialized(Handler action) {
    DoAfterInitialized([action] { action(Parameters(), GameSettings()); });
  }

  static int64_t PlayerId();
  static const JsonValue& Parameters();
  static const TolGmGameSettings& GameSettings();

  // From `Initialize` on; it throws before.
  static TolGmConfig& Config();
  static bool HasConfig();

  // From `SetUp` on; they throw before.
  static TolGmPlayerProperties& PlayerProperties();
  static TolGmReporting& Reporting();
  static TolGmLiveTune& LiveTune();
  static TolGmPlayerProgress& PlayerProgress();

  // At any time.
  static TolRemoteSettingsProvider& RemoteSettings();

  static std::string TolGmBaseUrl();
  static std::string TolGmTrackerUrl() { return TolGmBaseUrl() + "/tracker"; }
  // The fields with which every post begins.
  static HttpForm CreateRequest();

  static DateTime ServerTime();
  static void SetServerTime(DateTime time);
  // The minimum date until a fetch has succeeded.
  static DateTime ServerTimeNow();
  static ServerTimeStatus FetchServerTimeStatus();
  // `timeOut` is in seconds.
  static void FetchServerDateTimeAsync(int timeOut, bool forceFetch);

  static void OpenStorePage();

  // The service has no address for these two yet: they only log an error.
  static void SendPlayerProperty(int id, std::string_view value);
  static void SendDeviceProperties(std::string_view deviceName, std::string_view deviceId);
};

}  // namespace TollikGM
