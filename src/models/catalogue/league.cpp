/*
 * Maps leagues to their episodes, checks who may enter a league and works out when a leaderboard
 * resets next.
 */
#include "models/catalogue/league.h"

#include "models/wire/wire.h"

namespace zubo {

EpisodeType GetEpisodeTypeByLeagueId(LeagueId leagueId) {
  switch (leagueId) {
    case LeagueId::Novice: return EpisodeType::Swamp;
    case LeagueId::Professional: return EpisodeType::Volcano;
    case LeagueId::Legendary: return EpisodeType::Horror;
    case LeagueId::Fantastic: return EpisodeType::Temple;
    default: return EpisodeType::River;
  }
}

bool League::IsOpenTo(std::uint8_t playerLevel) const {
  // Both level limits are inclusive.
  return IsAvailable && MinLevelRequirement <= playerLevel && playerLevel <= MaxLevelRequirement;
}

void League::Fields(Wire& wire) {
  wire(LeagueId, EntranceFee, MinLevelRequirement, MaxLevelRequirement, Rewards, OnlineUserCount,
       StartedOn, Duration, IsAvailable);
}

DateTime Leaderboard::NextReset(DateTime now) const {
  // Returning early for a duration of zero or less also keeps the division below from dividing by
  // zero.
  if (ExpiresAt > now || Duration <= 0) {
    return ExpiresAt;
  }
  const std::int64_t period = Duration * TimeSpan::TicksPerMinute;
  // With a reset at 12:00, a period of 60 minutes and `now` at 14:00, two whole periods have
  // passed; adding one more gives 15:00, strictly after `now`.
  return ExpiresAt + TimeSpan::FromTicks(((now - ExpiresAt).Ticks() / period + 1) * period);
}

void Leaderboard::Fields(Wire& wire) {
  wire(Id, Duration, ExpiresAt, TotalPrize, WinningPlayerCount);
}

}  // namespace zubo
