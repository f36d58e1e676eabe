// What the backend knows of one player or bot in a race.
#pragma once

#include <optional>

#include "backend/accounts/account.h"
#include "models/lobby/player_snapshot.h"

namespace zubo::backend {

struct Racer {
  UserId Id = 0;
  PlayerSnapshot Snapshot;
  // From the start of the race.
  std::optional<TimeSpan> FinishTime;
  // The player is not connected to the lobby, and may or may not come back.
  bool IsAway = false;
  bool HasGivenUp = false;

  std::int16_t Deaths = 0;
  std::int16_t SpellsUsed = 0;
  std::int16_t TimesTargeted = 0;

  bool IsBot() const { return Id < FirstPlayerId; }
  bool IsRacing() const { return !FinishTime && !IsAway; }
  // Every level runs to the right.
  float Progress() const { return Snapshot.CharacterPosition.x; }
};

}  // namespace zubo::backend
