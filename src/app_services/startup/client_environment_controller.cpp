/*
 * Finds out which server the client should talk to and announces it through events. GetServerInfo
 * either takes a directly configured address or starts RequestServerInfo, which posts to the
 * helper server and hands a readable reply to Accept. Without a readable reply, ShowTrouble looks
 * at the request and the whole choice is made again after a pause, for as long as it takes.
 */
#include "app_services/startup/client_environment_controller.h"

#include <cctype>

#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "foundation/coroutine_controller.h"
#include "game_management/utils/json_value.h"
#include "race/scenery/version_provider.h"

namespace zubo {
namespace {

constexpr float RetrySeconds = 3;
constexpr TimeSpan RequestTimeout = 15s;
// substr stops at the end of a shorter string, so a commit of fewer than seven characters is
// printed whole.
constexpr size_t ShortCommitLength = 7;

void ShowTrouble(const HttpRequest& request) {
  if (!request.Body().empty()) {
    Log::Info("Handler text: {}", request.Body());
    Log::Info("Error:{}", request.Error());
  }
  if (request.IsNetworkError()) {
    ClientEnvironmentController::ServerTroubleChanged.Raise(ServerTrouble::NoNetwork);
  } else if (request.IsHttpError()) {
    ClientEnvironmentController::ServerTroubleChanged.Raise(ServerTrouble::ServerError);
  }
}

}  // namespace

std::optional<ServerInfoDTO> ServerInfoDTO::Parse(std::string_view json) {
  const auto object = TollikUtils::JsonValue::ParseObject(json);
  // The return code is the one required field: without it the reply counts as unreadable and
  // RequestServerInfo tries again, while the other fields fall back on defaults.
  const std::optional<int> code = object.Get<int>("ServerReturnCode");
  if (!code) return std::nullopt;
  return ServerInfoDTO{.MasterServerIp = object.GetOrDefault<std::string>("MasterServerIp"),
                       .MasterServerPort = object.GetOrDefault<int16_t>("MasterServerPort"),
                       .CdnAddress = object.GetOrDefault<std::string>("CdnAddress"),
                       .ServerReturnCode = *code,
                       .ForceUpdatePrize = object.GetOrDefault<int>("ForceUpdatePrize"),
                       .AvatarAddress = object.GetOrDefault<std::string>("AvatarAddress"),
                       .OfferAddress = object.GetOrDefault<std::string>("OfferAddress")};
}

void ClientEnvironmentController::OnCreate() {
  Instance = this;
  IsDebugModeOn = false;
  QenLog::IsDebugModeOn = false;
}

void ClientEnvironmentController::OnStart() {
  std::string environment = NameOf(ClientEnvironment);
  for (char& letter : environment) letter = static_cast<char>(std::toupper(letter));
  const VersionProvider& build = VersionProvider::Instance();
  _log.Warning(fmt::format("### ENV: {}, VER: {}, BUILD: #{}-{} ###", environment, ClientVersion,
                           build.BuildNumber, build.Commit.substr(0, ShortCommitLength)));
}

void ClientEnvironmentController::GetServerInfo() {
  // A stored Ip sends any environment down the direct path below, which raises its event within
  // this call, so listeners have to be subscribed beforehand.
  if (ClientEnvironment != zubo::ClientEnvironment::Local && !Preferences::HasKey("Ip")) {
    CoroutineController::Instance().StartChildCoroutine(RequestServerInfo());
    return;
  }
  MasterServerIp = Preferences::GetString("Ip", "127.0.0.1");
  MasterServerPort = static_cast<int16_t>(Preferences::GetInt("Port", 5000));
  CdnAddress = DevelopmentCdnAddress;
  ServerLoginResult = ServerResult::Ok;
  ServerInfoReceived.Raise(ServerResult::Ok);
}

Routine ClientEnvironmentController::RequestServerInfo() {
  HttpForm form;
  form.Add("environment", ToUnderlying(ClientEnvironment)).Add("clientVersion", ClientVersion);
  Log::Info("Environment:{}", ClientEnvironment);
  Log::Info("ClientVersion:{}", ClientVersion);
  Log::Info("HelperServerUrl:{}", HelperServerUrl);
  const HttpRequest request =
      Http::Post(HelperServerUrl + "getServer", form, {.Timeout = RequestTimeout});
  co_await request;

  // A parsed reply ends the coroutine whatever its code says, so a demand for a client update is
  // not retried.
  if (const auto info = ServerInfoDTO::Parse(request.Body())) co_return Accept(*info);
  ShowTrouble(request);
  co_await RealSeconds(RetrySeconds);
  // Going back through GetServerInfo instead of looping here means that an Ip stored during the
  // wait is taken up.
  GetServerInfo();
}

void ClientEnvironmentController::Accept(const ServerInfoDTO& info) {
  ServerTroubleChanged.Raise(ServerTrouble::None);
  ServerLoginResult = static_cast<ServerResult>(static_cast<uint8_t>(info.ServerReturnCode));
  // A code that matches neither branch raises no further event and is only kept in
  // ServerLoginResult.
  if (ServerLoginResult == ServerResult::Ok) {
    // Has to come before the next line, which reads the CdnAddress set here. The event comes last
    // so that listeners find the addresses in place.
    SetServerInfo(info);
    _assetBundleUrl[ClientEnvironment] = CdnAddress;
    AvatarUrl = info.AvatarAddress;
    OfferUrl = info.OfferAddress;
    ServerInfoReceived.Raise(ServerResult::Ok);
  } else if (ServerLoginResult == ServerResult::ClientUpdateRequired) {
    _log.Error("Client Update Required!");
    UpdateRequiredRecieved.Raise(info.ForceUpdatePrize);
  }
}

void ClientEnvironmentController::SetServerInfo(const ServerInfoDTO& info) {
  MasterServerIp = info.MasterServerIp;
  MasterServerPort = info.MasterServerPort;
  CdnAddress = info.CdnAddress;
}

std::string ClientEnvironmentController::AssetBundleUrl() const {
  // Looking up with find leaves the map as it is, where operator[] would add an entry; an
  // environment without one gives an empty string.
  const auto found = _assetBundleUrl.find(ClientEnvironment);
  return found == _assetBundleUrl.end() ? "" : found->second;
}

}  // namespace zubo
