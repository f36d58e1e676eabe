#include "game_management/client/tol_gm_helper.h"
#include "game_management/client/tol_gm_state.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/remote_settings/tol_gm_remote_settings.h"
#include "game_management/utils/date_time_extensions.h"
#include "game_management/utils/internet_connection_controller.h"

namespace TollikGM {
namespace {

constexpr TimeSpan FirstTimeOut = 5s;
constexpr TimeSpan RetryTimeOut = 10s;
constexpr int ServerTimeTimeOutSeconds = 10'000;

// An answer to "/initialize" in which everything that the client reads has been checked.
struct Registration {
  JsonValue Parameters;
  TolGmGameSettings GameSettings;
};

const TolLog& Logger() { return TolGmState::Get().Log; }

void SetStatus(InitializationStatus status) {
  if (std::exchange(TolGmState::Get().Status, status) != status) TolGm::StatusChanged.Raise(status);
}

std::optional<Registration> ReadRegistration(const HttpRequest& request) {
  JsonValue map;
  if (!TolGmHelper::IsStatusOk(request) || !TolGmHelper::GetServerResult(request.Body(), map)) {
    return std::nullopt;
  }
  const JsonValue playerId = map.Find("playerId").value_or(JsonValue());
  const auto settings = map.Find(TolGmRemoteSettings::SettingsKey);
  const auto gameSettings =
      TolGmGameSettings::Parse(map.GetOrDefault<std::string>(TolGm::GameSettingsKey));
  const bool hasSoundAbTest =
      !map.Find("abTestId") || (map.Get<int>("abTestId") && map.Get<int>("abTestGroup"));
  const bool isSound = playerId.IsInteger() && playerId.As<int64_t>().value_or(0) != 0 &&
                       hasSoundAbTest && gameSettings && (!settings || settings->IsText()) &&
                       map.IsAbsentOr<int64_t>(TolGm::ServerTimeKey);
  return isSound ? std::optional(Registration{map, *gameSettings}) : std::nullopt;
}

HttpForm DescribeInstall(const TolGmConfig& config, const std::string& advertisingId) {
  Logger().Debug(fmt::format(
      "GameId: {}\nPlatform: {}\nAdvertisingId: {}\nUserAge: {}\nLanguage: {}\nDeviceModel: {}\n"
      "DeviceOs: {}",
      config.GameId, TolGmConfig::PlatformId(), advertisingId, TolGmConfig::UserAge(),
      config.Language, config.DeviceModel, config.DeviceOs));
  HttpForm form = TolGm::CreateRequest();
  form.Add("platform", TolGmConfig::PlatformId())
      .Add("environment", TolGmConfig::Environment)
      .Add("deviceId", config.DeviceId)
      .Add("userAge", TolGmConfig::UserAge())
      .Add("lang", config.Language)
      .Add("deviceModel", config.DeviceModel)
      .Add("deviceOs", config.DeviceOs)
      .Add("clientVersion", TolGmConfig::ClientVersion())
      .Add("locale", TolGmConfig::Locale());
  if (!advertisingId.empty()) form.Add("advertiserId", advertisingId);
  return form;
}

void Succeed(const Registration& registration) {
  TolGmState& state = TolGmState::Get();
  const JsonValue& map = state.Parameters = registration.Parameters;
  state.PlayerId = map.GetOrDefault<int64_t>("playerId");
  if (const auto abTestId = map.Get<int>("abTestId")) {
    TolGm::Config().AbTestId = *abTestId;
    TolGm::Config().AbTestGroup = map.GetOrDefault<int>("abTestGroup");
  }
  state.GameSettings.CopyFrom(registration.GameSettings);
  if (const auto serverTime = map.Get<int64_t>(TolGm::ServerTimeKey)) {
    TolGm::SetServerTime(DateTimeExtensions::FromUnixTimestamp(*serverTime));
  }
  TolGm::Initialized.Raise(map, state.GameSettings);
  SetStatus(InitializationStatus::Initialized);
  TolGm::FetchServerDateTimeAsync(ServerTimeTimeOutSeconds, false);
  Logger().Debug(fmt::format("Initialization to GM server completed! PlayerId: {}", state.PlayerId),
                 "InitializeRoutine");
}

void Fail() {
  TolGmState::Get().FailedOnce = true;
  CoroutineController::DoAfterGivenTime(TolGm::RetryIntervalInSeconds,
                                        [] { TolGm::Initialize(TolGm::Config()); });
  SetStatus(InitializationStatus::Failed);
}

Routine InitializeRoutine() {
  if (TolGm::IsInitialized()) {
    Logger().Warning("Already initialized!", "InitializeRoutine");
    co_return;
  }
  const std::string advertisingId = TolGmConfig::AdvertisingId.Get();
  const HttpForm form = DescribeInstall(TolGm::Config(), advertisingId);
  Logger().Debug("Sending INITIALIZATION request to server: " + TolGm::TolGmTrackerUrl());
  const bool isRetry = TolGmState::Get().FailedOnce;
  if (isRetry) SetStatus(InitializationStatus::RetryingToSolveConnectionProblems);

  const HttpRequest request =
      TolGmHelper::Post("/initialize", form, isRetry ? RetryTimeOut : FirstTimeOut);
  co_await request;
  Logger().Debug("Received initialization response.");

  if (const auto registration = ReadRegistration(request)) {
    if (!advertisingId.empty()) TolGmConfig::IsAdvertisingIdUpdated.Set(true);
    Succeed(*registration);
  } else {
    Logger().Warning(TolGmHelper::DescribeFailure("Initialization", request));
    Fail();
  }
}

}  // namespace

void TolGm::Initialize(TolGmConfig config) {
  if (IsInitialized()) {
    Logger().Warning("Already initialized!", "Initialize");
    return;
  }
  TolGmState::Get().Config = std::move(config);
  if (Config().GameId == 0) {
    Logger().Error("Please change default gameId to a valid value!");
    return;
  }
  if (!InternetConnectionController::HasConnection()) {
    SetStatus(InitializationStatus::WaitingToConnectInternet);
  }
  InternetConnectionController::DoAfterConnectionAvailable([] {
    Logger().Debug("Initialization is started");
    SetStatus(InitializationStatus::Initializing);
    CoroutineController::StartCoroutine(InitializeRoutine(), "TolGmInitializeRoutine");
  });
}

}  // namespace TollikGM
