// Logs the player in to the social network, links the game account to that user on the game
// server, logs in again by itself on later starts, makes friends of the network's friends who
// play, fetches their pictures, and logs out.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/enums/op_result.h"
#include "platform/social_network.h"

namespace TollikGM {
enum class IDFAAuthorizationStatus : int32_t;
}

namespace zubo {

enum class ConnectionStatus : int32_t;

class FacebookController : public Component {
 public:
  static inline Event<bool> FBInitialized;
  static inline Event<> FBLoginRequested;
  // True once the account is linked to the logged-in user, false when the login failed.
  static inline Event<bool> FBLoginCompleted;
  static inline Event<> FBUserLoggedOut;
  static inline Event<const TexturePtr&, const PlayerProfile&> OtherUserPictureFetched;

  // Graph paths carry no version.
  static constexpr std::string_view FacebookGraphApiVersion = "";

  explicit FacebookController(platform::SocialNetwork& network);

  void Initialize();
  void Login();
  void Logout(bool shouldClearAccount);
  void ConvertAccount();
  void FinalizeFacebookLogin();
  void GetFriends();
  void RequestProfileImageForUserId(PlayerProfile profile, int width, int height);
  bool IsCorrectUser() const;
  // The logged-in user's id, or empty.
  std::string PlatformUserId() const;
  bool IsLoggedIn() const;
  bool IsInitialized() const;
  // The link is asked for, and its reply has not come.
  bool IsLinking() const { return _isLinking; }

  bool HasPublishPermission = false;

 private:
  void OnInitComplete();
  void OnHideUnity(bool isGameShown);
  void SetAdvertiserTracking();
  void OnAuthorizationStatusChanged(TollikGM::IDFAAuthorizationStatus status);
  void TellTrackingAndActivate(bool isTracking);
  void Activate();
  void OnLoginResult();
  void ConvertWhenConnected();
  void OnAuthenticatedToConvert(bool isSuccess);
  void OnAccountConvertedWithFacebook(OpResult result, const std::string& platformUserId);
  void OnAuthenticatedToLogout(bool isSuccess);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void EndLinking();
  void GraphGet(const std::string& path, std::function<void(const platform::GraphResult&)> done);
  void CompletionHandlerForGetFriends(const platform::GraphResult& result);
  Routine FetchPicture(PlayerProfile profile, int width, int height);

  static const QenLog _log;
  platform::SocialNetwork& _network;
  // From the link's request until its reply, or until the connection that carried it is lost.
  bool _isLinking = false;
};

}  // namespace zubo
