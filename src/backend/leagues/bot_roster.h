// The made-up players who fill the leaderboards and the empty places of a race.
#pragma once

#include <string_view>
#include <vector>

#include "backend/accounts/account.h"
#include "models/account/detailed_player_profile.h"
#include "models/config/game_config.h"

namespace zubo::backend {

// Everything about a bot follows from its id, so it is the same on every run.
class Bot {
 public:
  Bot(UserId id, const League& league, const GameConfig& config);

  UserId Id() const { return _profile.UserId; }
  const std::string& Name() const { return _profile.UserName; }
  zubo::LeagueId LeagueId() const { return _league.LeagueId; }
  // Within its league's `BotStrengths`.
  std::uint8_t Strength() const { return _strength; }

  // Its score stays the same from one reset of its leaderboard to the next.
  PlayerProfile ProfileAt(DateTime now) const;
  DetailedPlayerProfile DetailsAt(DateTime now) const;

 private:
  const League& _league;
  const Leaderboard& _leaderboard;
  const GameConfig& _config;
  PlayerProfile _profile;
  std::uint8_t _strength = 0;
};

class BotRoster {
 public:
  // The configuration must outlive it.
  explicit BotRoster(const GameConfig& config);

  // Null when there is no such bot.
  const Bot* Find(UserId id) const;
  const Bot* FindByName(std::string_view userName) const;
  std::vector<const Bot*> OfLeague(LeagueId league) const;

 private:
  std::vector<Bot> _bots;
};

}  // namespace zubo::backend
