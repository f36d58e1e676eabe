// The match controller of an online race.
#pragma once

#include "race/match/game_controller.h"

namespace zubo {

class MultiplayerLevelController;

// TODO(MultiplayerController): running a race.
class MultiplayerController : public GameController {
 public:
  bool IsStillPlaying(int64_t userId) const {
    return std::ranges::find(PlayersStillPlaying, userId) != PlayersStillPlaying.end();
  }

  // The racers that have not finished, in start order.
  std::vector<int64_t> PlayersStillPlaying;
  Handle<zubo::MultiplayerLevelController> MultiplayerLevelController;
};

}  // namespace zubo
