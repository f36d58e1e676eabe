// Casts the campaign's spells, all of which hit the local player.
#pragma once

#include "spells/spell_controller.h"

namespace zubo {

class PlayerControllerBase;

// TODO(CampaignSpellController): keeping the player, and UseSpell.
class CampaignSpellController final : public SpellController {
 public:
  void InitializeSinglePlayer(PlayerControllerBase& /*player*/) {}
};

}  // namespace zubo
