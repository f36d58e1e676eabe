// The match controller of an online race.
#pragma once

#include "race/match/game_controller.h"

namespace zubo {

class MultiplayerLevelController;

// TODO(MultiplayerController): running a race.
class MultiplayerController : public GameController {
 public:
  Handle<zubo::MultiplayerLevelController> MultiplayerLevelController;
};

}  // namespace zubo
