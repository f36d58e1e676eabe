// An online league and its leaderboard.
#pragma once

#include "models/economy/reward.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/league_enums.h"

namespace zubo {

constexpr LeaderboardId LeaderboardOf(LeagueId id) { return static_cast<LeaderboardId>(id); }
constexpr LeagueId LeagueOf(LeaderboardId id) { return static_cast<LeagueId>(id); }

// Where a league's races are run; the river for a value that names no league.
EpisodeType GetEpisodeTypeByLeagueId(LeagueId leagueId);

struct League {
  zubo::LeagueId LeagueId{};
  // Paid for each race, unless the player has a ticket.
  Currency EntranceFee;
  std::uint8_t MinLevelRequirement = 0;
  std::uint8_t MaxLevelRequirement = 0;
  // By finishing place, the winner's first.
  std::vector<Reward> Rewards;
  std::int16_t OnlineUserCount = 0;
  DateTime StartedOn;
  // Days from `StartedOn`.
  std::uint8_t Duration = 0;
  bool IsAvailable = false;

  bool IsOpenTo(std::uint8_t playerLevel) const;

  void Fields(Wire& wire);
};

struct Leaderboard {
  LeaderboardId Id{};
  // Minutes between two resets.
  std::int32_t Duration = 0;
  // The next reset, as the server last announced it.
  DateTime ExpiresAt;
  // Shared by the best `WinningPlayerCount` players at each reset.
  Currency TotalPrize;
  std::int16_t WinningPlayerCount = 0;

  // `ExpiresAt`, moved on by whole periods until it lies after `now`. Without a positive period it
  // stays as it is.
  DateTime NextReset(DateTime now) const;

  void Fields(Wire& wire);
};

}  // namespace zubo
