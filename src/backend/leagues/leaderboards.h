// Serves the leaderboards, and resets each when its time is up, with prizes for the best.
#pragma once

#include <map>

#include "backend/servers/game_server.h"

namespace zubo::backend {

class Leaderboards {
 public:
  Leaderboards(engine::ServerLoop& loop, Realm& realm, GameServer& server);

 private:
  void ResetThoseDue();

  Realm& _realm;
  // The database has them too, so that a reset which fell between two runs is made up for.
  std::map<LeaderboardId, DateTime> _nextResets;
};

}  // namespace zubo::backend
