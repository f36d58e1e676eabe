#include "app_services/assets_container.h"

#include "server_client/client.h"

namespace zubo {

Sprite AssetsContainer::GetSpellIconById(SpellId spellId) {
  const Spell* const spell = Client::GameConfig.Spells.Find(spellId);
  if (!spell || spellId == SpellId::TimelessShield) return {};
  return Sprite::Named("spell_icons/" + NameOf(spell->EffectType));
}

}  // namespace zubo
