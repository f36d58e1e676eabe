// How far each racer of an online race has come. The HUD shows it, and the bots choose their spells
// by it.
#pragma once

#include "foundation/prelude.h"
#include "models/common/ordered_map.h"

namespace zubo {

class MultiplayerLevelData;
class PlayerControllerBase;

class RaceProgress {
 public:
  static constexpr int LastPlace = 4;

  struct Racer {
    Handle<PlayerControllerBase> PlayerController;
    // From 0 at the start to 1 at the end. It is 0 again once the racer has finished.
    float Value = 0;
    bool HasFinished = false;
  };

  // Starts afresh with these racers, the local player first, and follows their positions.
  void Assign(const std::vector<Handle<PlayerControllerBase>>& players,
              const MultiplayerLevelData& level);
  void MarkFinished(int64_t userId);

  // By user id. Empty until the level has started.
  const OrderedMap<int64_t, Racer>& Racers() const { return _racers; }
  // Whether anybody has left the start.
  bool CheckPlayersStarted() const;
  // The local player's place, from 1. A racer who is level with the player counts as ahead.
  int GetPlayerOrder(const std::vector<int64_t>& finishedPlayers) const;

 private:
  const QenLog _log{"RaceProgress", DebugLevels::Debug};
  OrderedMap<int64_t, Racer> _racers;
  // Owns the subscriptions to the racers' positions.
  Trackable _assignment;
};

}  // namespace zubo
