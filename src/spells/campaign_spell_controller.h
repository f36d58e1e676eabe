// Casts the campaign's spells, all of which hit the local player at once.
#pragma once

#include "spells/spell_controller.h"

namespace zubo {

class PlayerControllerBase;

class CampaignSpellController final : public SpellController {
 public:
  CampaignSpellController();

  void InitializeSinglePlayer(PlayerControllerBase& player);
  void UseSpell(SpellId spellId) override;
};

}  // namespace zubo
