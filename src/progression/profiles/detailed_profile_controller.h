// Shows the detailed profile of any player whose name is tapped: the player's own at once, from
// the cached account, and anyone else's once the game server has sent it. One at a time.
#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace zubo {

enum class ConnectionStatus : int32_t;
enum class OpResult : uint8_t;
struct DetailedPlayerProfile;

class DetailedProfileController : public Component {
 public:
  // `profileCloseCallback` runs when the profile popup closes. With `closeCurrentPopup` the popup
  // that is open gives way to the profile. Ignored while another profile is asked for or shown.
  void RequestProfileDetailsToShowById(int64_t userId,
                                       std::function<void(bool)> profileCloseCallback = {},
                                       bool closeCurrentPopup = false);
  // The controller's own part of the popup's close callback.
  void ResponseRecieved(bool isSuccess);

  bool IsBusy() const { return _currentlyWaitingResponse; }

 private:
  void OnDetailedPlayerProfileReceived(OpResult result, const DetailedPlayerProfile* profile);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void StopWaiting();
  void ShowProfile(DetailedPlayerProfile profile);

  const QenLog _log{"DetailedProfileController", DebugLevels::Info};
  std::function<void(bool)> _closeCallBack;
  bool _currentlyWaitingResponse = false;
  bool _willCloseCurrentPopup = false;
  // Between the request and its reply. A reply lost with the connection would otherwise keep the
  // controller busy, and every name dead, for the rest of the run.
  bool _isAwaitingReply = false;
};

}  // namespace zubo
