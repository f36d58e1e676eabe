/*
 * Turns each racer's x position into a share of the level and derives the local player's place
 * from it. Assign rebuilds the table and subscribes to the positions, MarkFinished takes a racer
 * out of the running, and the queries read the table.
 */
#include "race/online/race_progress.h"

#include "race/level/level_data.h"
#include "race/online/multiplayer_character_controller.h"
#include "race/scenery/player_controller.h"

namespace zubo {
namespace {

constexpr float StartedThreshold = 0.01f;

}  // namespace

void RaceProgress::Assign(const std::vector<Handle<PlayerControllerBase>>& players,
                          const MultiplayerLevelData& level) {
  // Ends the old subscriptions before the table is cleared, because their handlers refer to its
  // entries.
  _assignment.Renew();
  _racers.clear();
  for (const Handle<PlayerControllerBase>& player : players) {
    auto& character = dynamic_cast<MultiplayerCharacterController&>(*player->CharacterController);
    Racer& racer = _racers[character.UserId()] = {player};
    const auto follow = [&racer, start = level.StartPointPosition().x,
                         length = level.LevelLength](float x) {
      // With the start at 10 and a length of 200, x = 60 gives 0.25, and x = 5 is clamped to 0.
      if (!racer.HasFinished) racer.Value = Clamp01((x - start) / length);
    };
    // Gives a racer who is already on the way the right value before the next move.
    follow(player->Character->Position().x);
    character.PlayerPositionChanged().Subscribe(&_assignment, follow);
  }
}

void RaceProgress::MarkFinished(int64_t userId) {
  Racer* const racer = _racers.Find(userId);
  if (!racer) {
    return _log.Error(fmt::format(
        "Player Sliders doesn't contain userId: {}! Probably because reconnect issues.", userId));
  }
  racer->HasFinished = true;
  racer->Value = 0;
}

bool RaceProgress::CheckPlayersStarted() const {
  float sum = 0;
  // A finisher's Value is back at 0, so it is counted as 1 here.
  for (const auto& [userId, racer] : _racers) sum += racer.HasFinished ? 1 : racer.Value;
  return sum > StartedThreshold;
}

int RaceProgress::GetPlayerOrder(const std::vector<int64_t>& finishedPlayers) const {
  if (_racers.empty()) return LastPlace;
  const auto& [localId, local] = *_racers.begin();
  const auto finish = std::ranges::find(finishedPlayers, localId);
  // If the local player is not in the list, the search stops at its end and all the finishers
  // count as ahead. With finishers 8 and 3, local id 3 is second. Local id 5 starts with two
  // ahead, and one more racer level with it makes the place 4.
  int ahead = static_cast<int>(finish - finishedPlayers.begin());
  if (finish != finishedPlayers.end()) return ahead + 1;

  for (const auto& [userId, racer] : _racers) {
    if (userId != localId && !racer.HasFinished && racer.Value >= local.Value) ++ahead;
  }
  if (ahead > LastPlace) {
    _log.Error(fmt::format("Order is bigger than 4. Handle count: {} playersFront: {}",
                           _racers.size(), ahead));
  }
  return std::min(ahead + 1, LastPlace);
}

}  // namespace zubo
