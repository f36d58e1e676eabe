/*
 * Keeps one login in `_userId`, mirrored in a file, and one open login request in
 * `_loginCallback`. A login ends in `EndLogin`, whether a button or the script ended it: it stores
 * the user, posts the sign-in and only then lets the game's callback run. Graph requests are
 * answered from the local user list as JSON text, and their callbacks are deferred.
 */
#include "stand_ins/social/social_network_stand_in.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/coroutine_controller.h"
#include "models/enums/equipment_enums.h"
#include "stand_ins/social/sign_in_post.h"
#include "stand_ins/social/social_script.h"

namespace zubo {
namespace {

std::filesystem::path LoginFile() {
  return engine::DataFolder::Path() / "stand_ins" / "social_login.txt";
}

std::string_view Redacted(std::string_view id) { return StandInRecorder::Redacted(id); }

// "ID/picture?...": the ID, or empty.
std::string PictureUserOf(const std::string& path) {
  // "SN100202/picture?type=large" gives "SN100202"; "me/friends" has no such part and gives an
  // empty text.
  const size_t slash = path.find("/picture?");
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

const std::vector<SocialNetworkStandIn::User>& SocialNetworkStandIn::Users() {
  // Built once and never changed, so the pointers that `FindUser` returns stay valid.
  static const std::vector<User> users{
      {"Mila Brook", "SN100201", "KnightHelmet", "ClockGlasses"},
      {"Tomas Reed", "SN100202", "FiremanHelmet", "JasonGlasses"},
      {"Ines Vale", "SN100203", "AztecHelmet", "VelvoGlasses"},
      {"Kofi Marsh", "SN100204", "AngelHelmet", "ApacheGlasses"},
  };
  return users;
}

const SocialNetworkStandIn::User* SocialNetworkStandIn::FindUser(std::string_view nameOrId) {
  const auto& users = Users();
  const auto found = std::ranges::find_if(users, [&](const User& user) {
    // The first match wins, by id, full name or the start of a name: "Mila" finds Mila Brook. An
    // empty text starts every name and so finds the first user; callers that need an exact id
    // compare it themselves.
    return user.Id == nameOrId || user.Name == nameOrId || user.Name.starts_with(nameOrId);
  });
  return found == users.end() ? nullptr : &*found;
}

SocialNetworkStandIn::SocialNetworkStandIn(std::string backendUrl)
    : _backendUrl(std::move(backendUrl)) {}

void SocialNetworkStandIn::OnCreate() {
  // The SDK keeps its login from the last run.
  const std::string kept = engine::ReadFile(LoginFile()).value_or("");
  // A kept text that matches no user is ignored. An empty one matches, but storing it leaves
  // `_userId` empty, which is logged out.
  if (FindUser(kept)) _userId = kept;
  BuildDialog();
}

void SocialNetworkStandIn::Later(Action action) const {
  CoroutineController::DoAfterGivenTime(0, Bind(this, std::move(action)));
}

void SocialNetworkStandIn::Initialize(std::function<void()> onInitComplete,
                                      std::function<void(bool)> onHideGame) {
  _recorder.Record("Initialize");
  _onHideGame = std::move(onHideGame);
  Later([this, done = std::move(onInitComplete)] {
    // The script is read when the action runs, not at the call. `done` is called after a failure
    // too, so the caller has to ask `IsInitialized`.
    _isInitialized = SocialScript::Current().NextLogin != SocialScript::Answer::Fail;
    if (done) done();
  });
}

void SocialNetworkStandIn::ActivateApp() { _recorder.Record("ActivateApp"); }

void SocialNetworkStandIn::SetAdvertiserTrackingEnabled(bool isEnabled) {
  _recorder.Record("SetAdvertiserTrackingEnabled", {{"enabled", isEnabled}});
}

void SocialNetworkStandIn::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void()> callback) {
  std::string names;
  for (const std::string& permission : permissions)
    names += (names.empty() ? "" : ",") + permission;
  _recorder.Record("LogInWithReadPermissions", {{"permissions", names}});
  // A login is already open: the second caller is answered on its own, and the first keeps its
  // callback and permissions.
  if (_loginCallback) {
    Later(std::move(callback));
    return;
  }
  _permissions = std::move(permissions);
  // Must be set before the login can end, because `EndLogin` does nothing without it.
  _loginCallback = std::move(callback);
  const SocialScript& script = SocialScript::Current();
  switch (script.NextLogin) {
    case SocialScript::Answer::Ask:
      _dialog->SetActive(true);
      if (_onHideGame) _onHideGame(false);
      return;
    // The user's name is copied, so a script changed before the action runs does not alter this
    // pick.
    case SocialScript::Answer::Pick: Later([this, user = script.User] { Pick(user); }); return;
    case SocialScript::Answer::Cancel:
    case SocialScript::Answer::Fail: Later([this] { Cancel(); }); return;
  }
}

void SocialNetworkStandIn::Pick(std::string_view name) {
  // A name that matches nobody gives null and ends the login as a cancel does.
  const User* user = FindUser(name);
  _recorder.Record("Pick", {{"userId", Redacted(user ? user->Id : "")}});
  EndLogin(user);
}

void SocialNetworkStandIn::Cancel() {
  _recorder.Record("Cancel");
  EndLogin(nullptr);
}

void SocialNetworkStandIn::EndLogin(const User* user) {
  // Ending a login empties the callback, so a second press or a late `Cancel` stops here.
  if (!_loginCallback) return;
  _dialog->SetActive(false);
  std::optional<engine::HttpRequest> told;
  // Without a user an earlier login stays as it was, in memory and in the file.
  if (user) {
    _userId = std::string(user->Id);
    engine::WriteFileAtomically(LoginFile(), _userId);
    told = PostSignIn(_backendUrl, AccountType::Facebook, _userId);
  }
  if (_onHideGame) _onHideGame(true);
  // The exchange empties `_loginCallback` before the callback runs, so `IsAsking` is false by then
  // and the callback may start another login.
  StartRoutine(AfterTold(std::move(told), std::exchange(_loginCallback, nullptr)));
}

std::optional<platform::SocialAccessToken> SocialNetworkStandIn::CurrentAccessToken() const {
  if (_userId.empty()) return std::nullopt;
  return platform::SocialAccessToken{
      _userId, _permissions.empty() ? std::vector<std::string>{"public_profile"} : _permissions};
}

void SocialNetworkStandIn::LogOut() {
  _recorder.Record("LogOut", {{"userId", Redacted(_userId)}});
  if (!_userId.empty()) PostSignOut(_backendUrl, AccountType::Facebook);
  _userId.clear();
  // The emptied file makes the next run start logged out.
  engine::WriteFileAtomically(LoginFile(), "");
}

void SocialNetworkStandIn::GraphGet(const std::string& path,
                                    std::function<void(const platform::GraphResult&)> callback) {
  const std::string user = PictureUserOf(path);
  // The size asked for stays; whose picture it is does not.
  _recorder.Record("GraphGet", {{"path", user.empty() ? path : "***" + path.substr(user.size())}});
  // The answer is worked out now and only handed over later, so a logout in between does not
  // change it.
  Later([result = Answer(path), callback = std::move(callback)] { callback(result); });
}

platform::GraphResult SocialNetworkStandIn::Answer(const std::string& path) const {
  // A script that fails logins fails graph requests as well, even for a user who is logged in.
  if (SocialScript::Current().NextLogin == SocialScript::Answer::Fail) {
    return {.Error = "The network cannot be reached"};
  }
  if (_userId.empty()) return {.Error = "No user is logged in"};
  if (path == "me/friends") {
    // The friends who play the game: the backend drops those who have no account.
    std::string data;
    for (const User& friendUser : Users()) {
      // The user is not their own friend. With SN100201 logged in, the list holds SN100202,
      // SN100203 and SN100204.
      if (friendUser.Id == _userId) continue;
      data += fmt::format("{}{{\"id\":\"{}\"}}", data.empty() ? "" : ",", friendUser.Id);
    }
    return {.RawText = fmt::format("{{\"data\":[{}]}}", data)};
  }
  const User* pictured = FindUser(PictureUserOf(path));
  // `FindUser` also accepts names, and finds the first user for an empty text, so the id must
  // match exactly. Any path that is not a picture of a known user ends here.
  if (!pictured || pictured->Id != PictureUserOf(path)) return {.Error = "Unknown path"};
  // A name that is no `EquipmentId` puts 0 in the picture's file name instead of failing the
  // request.
  const auto helmet = ParseEnum<EquipmentId>(pictured->Helmet);
  const auto glasses = ParseEnum<EquipmentId>(pictured->Glasses);
  const std::string url =
      fmt::format("{}content/avatars/{}-{}-0-0.png", _backendUrl,
                  helmet ? static_cast<int>(*helmet) : 0, glasses ? static_cast<int>(*glasses) : 0);
  return {.RawText = fmt::format("{{\"data\":{{\"url\":\"{}\"}}}}", url)};
}

}  // namespace zubo
