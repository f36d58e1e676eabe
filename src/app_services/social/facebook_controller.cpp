#include "app_services/social/facebook_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/net/http.h"
#include "foundation/coroutine_controller.h"
#include "game_management/client/tol_gm_idfa_controller.h"
#include "models/messages/connection_info.h"
#include "progression/avatar_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

using Json = nlohmann::json;

const std::vector<std::string> ReadPermissions{"public_profile", "user_friends", "email"};
constexpr std::string_view PublishPermission = "publish_actions";
// Lets the login's own screen go before the link is asked for.
constexpr float ConvertDelaySeconds = 1;

void CacheOwnAvatar() {
  if (const auto avatars = ZuBo::Instance()->AvatarController) {
    avatars->CacheAvatar(Client::PlayerProfile);
  }
}

bool IsNonEmptyObject(const Json& value) { return value.is_object() && !value.empty(); }

}  // namespace

const QenLog FacebookController::_log{"FacebookController", DebugLevels::Info};

FacebookController::FacebookController(platform::SocialNetwork& network) : _network(network) {}

std::string FacebookController::PlatformUserId() const {
  const auto token = _network.CurrentAccessToken();
  return token ? token->UserId : "";
}

bool FacebookController::IsLoggedIn() const { return _network.IsLoggedIn(); }

bool FacebookController::IsInitialized() const { return _network.IsInitialized(); }

bool FacebookController::IsCorrectUser() const {
  const std::string& linked = Client::PlayerProfile.PlatformUserId;
  if (_network.IsLoggedIn() && !linked.empty() && linked == PlatformUserId()) return true;
  _log.Warning(fmt::format("FB User is NOT correct! ID:{}", linked));
  return false;
}

void FacebookController::Initialize() {
  if (_network.IsInitialized()) {
    _log.Debug("Facebook SDK is already INITIALIZED!");
    SetAdvertiserTracking();
    return;
  }
  _network.Initialize(Bind(this, [this] { OnInitComplete(); }),
                      Bind(this, [this](bool isGameShown) { OnHideUnity(isGameShown); }));
  _log.Debug("Initializing Facebook SDK", "Initialize");
}

void FacebookController::OnInitComplete() {
  const bool isInitialized = _network.IsInitialized();
  _log.Debug(fmt::format("Facebook initialize result: {}", isInitialized));
  if (isInitialized) {
    SetAdvertiserTracking();
  } else {
    _log.Error("Failed to Initialize the Facebook SDK");
  }
  FBInitialized.Raise(isInitialized);
}

void FacebookController::OnHideUnity(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void FacebookController::SetAdvertiserTracking() {
  using TollikGM::IDFAAuthorizationStatus;
  using TollikGM::TolGmIDFAController;
  // Without a permission to ask for, as on this platform, tracking is on.
  if (!TolGmIDFAController::IsAuthorizationNeeded()) return TellTrackingAndActivate(true);
  const IDFAAuthorizationStatus status = TolGmIDFAController::AuthorizationStatus();
  if (status != IDFAAuthorizationStatus::NotDetermined) {
    return TellTrackingAndActivate(status == IDFAAuthorizationStatus::Authorized);
  }
  _log.Debug("Wait for authorization!");
  TolGmIDFAController::AuthorizationStatusChanged.Subscribe(
      this, &FacebookController::OnAuthorizationStatusChanged);
}

void FacebookController::OnAuthorizationStatusChanged(TollikGM::IDFAAuthorizationStatus status) {
  TollikGM::TolGmIDFAController::AuthorizationStatusChanged.Unsubscribe(
      this, &FacebookController::OnAuthorizationStatusChanged);
  TellTrackingAndActivate(status == TollikGM::IDFAAuthorizationStatus::Authorized);
}

void FacebookController::TellTrackingAndActivate(bool isTracking) {
  _network.SetAdvertiserTrackingEnabled(isTracking);
  Activate();
}

void FacebookController::Activate() {
  _network.ActivateApp();
  if (_network.IsLoggedIn()) {
    CacheOwnAvatar();
  } else if (!Client::PlayerProfile.PlatformUserId.empty()) {
    _log.Debug("Logging automatically...");
    Login();
  }
  _log.Info("Facebook activated");
}

void FacebookController::Login() {
  FBLoginRequested.Raise();
  _network.LogInWithReadPermissions(ReadPermissions, Bind(this, [this] { OnLoginResult(); }));
}

void FacebookController::OnLoginResult() {
  if (!_network.IsLoggedIn()) {
    _log.Warning("FB login failed!");
    FBLoginCompleted.Raise(false);
    return;
  }
  const platform::SocialAccessToken token =
      _network.CurrentAccessToken().value_or(platform::SocialAccessToken{});
  const std::string& userId = token.UserId;
  _log.Info(fmt::format("Platform User Id: {}", userId));
  for (const std::string& permission : token.Permissions) {
    _log.Info(fmt::format("Permissions{}", permission));
    if (permission == PublishPermission) HasPublishPermission = true;
  }
  CacheOwnAvatar();
  if (!Client::PlayerProfile.PlatformUserId.empty() &&
      Client::PlayerProfile.PlatformUserId == userId) {
    _log.Info("FB login succeeded!");
    FBLoginCompleted.Raise(true);
    return;
  }
  CoroutineController::DoAfterGivenTime(ConvertDelaySeconds, this,
                                        [this] { ConvertWhenConnected(); });
}

void FacebookController::ConvertWhenConnected() {
  if (Client::Game()->HasConnectionError()) {
    _log.Info("Has Connection Error, Wait for authentication!");
    GameClient::Authenticated.Subscribe(this, &FacebookController::OnAuthenticatedToConvert);
    return;
  }
  _log.Info("Converting account!");
  ConvertAccount();
}

void FacebookController::OnAuthenticatedToConvert(bool isSuccess) {
  if (!isSuccess) return;
  GameClient::Authenticated.Unsubscribe(this, &FacebookController::OnAuthenticatedToConvert);
  _log.Info("Authentication completed, convert account!");
  ConvertAccount();
}

void FacebookController::ConvertAccount() {
  _isLinking = true;
  GameClient::AccountConvertedWithFacebook.Subscribe(
      this, &FacebookController::OnAccountConvertedWithFacebook);
  GameClient& game = *Client::Game();
  game.ConnectionStatusChanged.Subscribe(this, &FacebookController::OnConnectionStatusChanged);
  game.ConvertAccountWithFacebook(PlatformUserId());
}

void FacebookController::EndLinking() {
  _isLinking = false;
  GameClient::AccountConvertedWithFacebook.Unsubscribe(
      this, &FacebookController::OnAccountConvertedWithFacebook);
  if (const auto game = Client::Game()) {
    game->ConnectionStatusChanged.Unsubscribe(this, &FacebookController::OnConnectionStatusChanged);
  }
}

void FacebookController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected || !_isLinking) return;
  // The reply went with the connection. The login ends as a failed one, so that the overlay comes
  // down and the player may try again.
  _log.Warning("The connection was lost before the link's reply", "OnConnectionStatusChanged");
  EndLinking();
  FBLoginCompleted.Raise(false);
}

void FacebookController::OnAccountConvertedWithFacebook(OpResult result,
                                                        const std::string& platformUserId) {
  EndLinking();
  constexpr std::string_view prefix = "OnAccountConvertedWithFacebook";
  if (result == OpResult::Success) {
    _log.Info(
        fmt::format("Facebook account conversion SUCCESS. PlatformUserId: {}", platformUserId));
    FinalizeFacebookLogin();
  } else if (result == OpResult::UserExists) {
    _log.Warning(
        fmt::format("Facebook account conversion failed with code UserExists. PlatformUserId: {}",
                    platformUserId),
        prefix);
  } else {
    if (result == OpResult::Fail) {
      _log.Error(
          fmt::format("Facebook account conversion FAILED. PlatformUserId: {}", platformUserId),
          prefix);
    }
    // A refused link ends the login as a failed one, which takes the overlay down and tells the
    // player.
    FBLoginCompleted.Raise(false);
  }
}

void FacebookController::FinalizeFacebookLogin() {
  _log.Info("GetUserProfileInformation");
  CacheOwnAvatar();
  GetFriends();
  _log.Info("FB login succeeded!");
  FBLoginCompleted.Raise(true);
}

void FacebookController::GraphGet(const std::string& path,
                                  std::function<void(const platform::GraphResult&)> done) {
  _log.Warning(fmt::format("FB QUERY: {}", path));
  _network.GraphGet(path, std::move(done));
}

void FacebookController::GetFriends() {
  _log.Info("GetFriends");
  GraphGet(fmt::format("{}me/friends", FacebookGraphApiVersion),
           Bind(this, [this](const platform::GraphResult& result) {
             CompletionHandlerForGetFriends(result);
           }));
}

void FacebookController::CompletionHandlerForGetFriends(const platform::GraphResult& result) {
  _log.Info("CompletionHandlerForGetFriends");
  if (!result.Error.empty() || result.RawText.empty()) {
    _log.Warning(fmt::format("Error Response:\n{}", result.Error));
    return;
  }
  constexpr std::string_view nullResult = "Facebook friends result dictionary is NULL!";
  const Json answer = Json::parse(result.RawText, nullptr, false);
  if (!IsNonEmptyObject(answer)) return _log.Error(nullResult);
  if (!answer.contains("data")) return;
  const Json& data = answer["data"];
  if (!data.is_array() || data.empty()) return _log.Error(nullResult);
  std::vector<std::string> ids;
  for (const Json& element : data) {
    if (!IsNonEmptyObject(element)) {
      _log.Error(nullResult);
      continue;
    }
    if (!element.contains("id")) continue;
    const Json& id = element["id"];
    ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    _log.Info(fmt::format("Friend platform user id: {}", ids.back()));
  }
  if (!ids.empty()) Client::Game()->AddPlatformFriends(ids);
}

void FacebookController::RequestProfileImageForUserId(PlayerProfile profile, int width,
                                                      int height) {
  StartRoutine(FetchPicture(std::move(profile), width, height));
}

Routine FacebookController::FetchPicture(PlayerProfile profile, int width, int height) {
  auto reply = std::make_shared<std::optional<platform::GraphResult>>();
  GraphGet(fmt::format("{}{}/picture?height={}&width={}&redirect=false", FacebookGraphApiVersion,
                       profile.PlatformUserId, height, width),
           [reply](const platform::GraphResult& result) { *reply = result; });
  while (!reply->has_value()) co_await NextFrame();
  const platform::GraphResult& result = **reply;
  if (!result.Error.empty() || result.Cancelled) co_return;
  const Json answer = Json::parse(result.RawText, nullptr, false);
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object()) co_return;
  const std::string url = answer["data"].value("url", "");
  _log.Info(fmt::format("Url: {}", url));
  const HttpRequest download = Http::Get(url, {.Timeout = TimeSpan(std::chrono::seconds(20))});
  co_await download;
  _log.Info(fmt::format("www is done: {}", download.IsDone()));
  _log.Info(fmt::format("Error: {}", download.Error()));
  const TexturePtr texture = Texture::FromPng(download.Body());
  if (texture) _log.Info(fmt::format("Texture width: {}", texture->Width()));
  if (texture) OtherUserPictureFetched.Raise(texture, profile);
}

void FacebookController::Logout(bool shouldClearAccount) {
  _network.LogOut();
  if (shouldClearAccount && !Client::PlayerProfile.PlatformUserId.empty()) {
    if (Client::Game()->HasConnectionError()) {
      GameClient::Authenticated.Subscribe(this, &FacebookController::OnAuthenticatedToLogout);
    } else {
      Client::Game()->LogoutFromPlatform(AccountType::Facebook);
    }
  }
  HasPublishPermission = false;
  FBUserLoggedOut.Raise();
}

void FacebookController::OnAuthenticatedToLogout(bool isSuccess) {
  if (!isSuccess) return;
  GameClient::Authenticated.Unsubscribe(this, &FacebookController::OnAuthenticatedToLogout);
  Client::Game()->LogoutFromPlatform(AccountType::Facebook);
}

}  // namespace zubo
