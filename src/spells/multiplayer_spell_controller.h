// Casts the spells of an online race. The server chooses the targets, and every client, the
// caster's too, runs a spell only when the server has sent it.
#pragma once

#include "race/match/game_controller.h"
#include "spells/spell_card_info.h"
#include "spells/spell_controller.h"

namespace zubo {

class MultiplayerSpellController final : public SpellController {
 public:
  MultiplayerSpellController();

  void InitializeMultiplayer(const GameController::PlayerMap& players);
  void UseSpell(SpellId spellId) override;
  // In the deck's order.
  static std::vector<SpellCardInfo> SpellCardInventory();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ListenForSpells();
  void StopListening();
  void OnSpellUsed(int64_t senderId, const Spell& spell, const std::vector<int64_t>& affectedIDs);

  // Their flock reaches every racer, so it starts from the caster alone.
  static constexpr std::array _spellsThatEffectsEveryone{SpellId::BatsCommon, SpellId::BatsRare,
                                                         SpellId::BatsEpic};

  // Owns the subscriptions that last while the component is enabled.
};

}  // namespace zubo
