// Casts the spells of an online race through the lobby.
#pragma once

#include "race/match/game_controller.h"
#include "spells/spell_controller.h"

namespace zubo {

// TODO(MultiplayerSpellController): keeping the racers, and UseSpell.
class MultiplayerSpellController final : public SpellController {
 public:
  void InitializeMultiplayer(const GameController::PlayerMap& /*players*/) {}
};

}  // namespace zubo
