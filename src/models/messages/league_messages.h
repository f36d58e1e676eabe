// The messages about leagues and their leaderboards.
#pragma once

#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"

namespace zubo {

struct EnterLeagueRequest {
  LeagueId Id{};

  void Fields(Wire& wire);
};

struct GetLeaderboardRequest {
  zubo::LeaderboardId LeaderboardId{};
  bool ShouldUpdateUserInfo = false;

  void Fields(Wire& wire);
};

struct GetLeaderboardResponse {
  zubo::LeaderboardId LeaderboardId{};
  bool ShouldUpdateUserInfo = false;
  // Best first.
  std::vector<PlayerProfile> PlayerProfiles;

  void Fields(Wire& wire);
};

struct LeaderboardTimerUpdatedEvent {
  zubo::LeaderboardId LeaderboardId{};
  // The next reset.
  DateTime Date;

  void Fields(Wire& wire);
};

}  // namespace zubo
