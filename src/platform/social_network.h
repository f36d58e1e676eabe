// What the game needs of the social network's SDK for the player's own account: initialise it,
// log in with read permissions, read the current access token, log out, and ask its graph. Every
// answer comes through a callback on the main thread, never inside the call that caused it. The
// SDK keeps its login from one run to the next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SocialAccessToken {
  std::string UserId;
  std::vector<std::string> Permissions;
};

// A graph answer: an error text, or the raw JSON.
struct GraphResult {
  std::string Error;
  bool Cancelled = false;
  std::string RawText;
};

class SocialNetwork {
 public:
  SocialNetwork() = default;
  SocialNetwork(const SocialNetwork&) = delete;
  SocialNetwork& operator=(const SocialNetwork&) = delete;
  virtual ~SocialNetwork() = default;

  // `onHideGame` is told false while the SDK's own screen covers the game, true when it is shown
  // again.
  virtual void Initialize(std::function<void()> onInitComplete,
                          std::function<void(bool)> onHideGame) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
  // The callback comes once the player has logged in, cancelled or failed; `IsLoggedIn` tells
  // which.
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void()> callback) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
  virtual void LogOut() = 0;
  // A GET of a graph path, such as "me/friends".
  virtual void GraphGet(const std::string& path,
                        std::function<void(const GraphResult&)> callback) = 0;
};

}  // namespace platform
