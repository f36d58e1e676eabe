// Stands in for the social network's SDK: a login dialog in the game's look picks one of a few
// local users, the login is kept in the data folder from run to run, "me/friends" answers with
// the other local users, and a picture is one of the content server's avatars. Every sign-in and
// sign-out is told to the local backend, and every call is recorded. `SocialScript` tells it how
// logins go.
#pragma once

#include "foundation/prelude.h"
#include "platform/social_network.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class SocialNetworkStandIn final : public Component, public platform::SocialNetwork {
 public:
  struct User {
    std::string_view Name;
    std::string_view Id;
    // The avatar that stands for its picture: a helmet and glasses.
    std::string_view Helmet;
    std::string_view Glasses;
  };
  static const std::vector<User>& Users();
  static const User* FindUser(std::string_view nameOrId);

  // `backendUrl` ends with a slash; empty tells no backend.
  explicit SocialNetworkStandIn(std::string backendUrl);

  void Initialize(std::function<void()> onInitComplete,
                  std::function<void(bool)> onHideGame) override;
  bool IsInitialized() const override { return _isInitialized; }
  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool isEnabled) override;
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void()> callback) override;
  bool IsLoggedIn() const override { return !_userId.empty(); }
  std::optional<platform::SocialAccessToken> CurrentAccessToken() const override;
  void LogOut() override;
  void GraphGet(const std::string& path,
                std::function<void(const platform::GraphResult&)> callback) override;

  bool IsAsking() const { return static_cast<bool>(_loginCallback); }
  // The dialog's buttons.
  void Pick(std::string_view name);
  void Cancel();

 private:
  void OnCreate() override;
  void Later(Action action) const;
  void EndLogin(const User* user);
  platform::GraphResult Answer(const std::string& path) const;
  void BuildDialog();

  std::string _backendUrl;
  StandInRecorder _recorder{"social"};
  bool _isInitialized = false;
  std::string _userId;
  std::vector<std::string> _permissions;
  std::function<void()> _loginCallback;
  std::function<void(bool)> _onHideGame;
  Handle<Object> _dialog;
};

}  // namespace zubo
