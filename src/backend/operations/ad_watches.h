// Pays for rewarded ads: once for each start that the client reports, and no sooner than the
// shortest ad could have ended after it.
#pragma once

#include <map>
#include <optional>

#include "backend/servers/game_server.h"
#include "models/messages/basic_messages.h"
#include "models/messages/message_types.h"
#include "models/messages/reward_messages.h"

namespace zubo::backend {

// A finish that comes too early is held, and paid once the ad could have ended, whether or not
// the player is still online. Held finishes live in memory only: after a restart of the backend
// the start stays in the account, and the next start replaces it.
class AdWatches {
 public:
  AdWatches(engine::ServerLoop& loop, Realm& realm, GameServer& server);

 private:
  void Start(Call call, const StartWatchAdRequest& request);
  // None while the finish is held.
  std::optional<Outcome<WatchedAdResponse>> Finish(Call call, const BasicRequest& request);
  Outcome<WatchedAdResponse> Pay(Call call);
  void PayThoseDue(Realm& realm);

  // When each held finish falls due.
  std::map<UserId, DateTime> _held;
};

}  // namespace zubo::backend
