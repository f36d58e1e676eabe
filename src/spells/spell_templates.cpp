/*
 * Maps each effect type to the kind of parent its copies need and to the function that builds
 * them. To give a new effect a copy, add a row to the table.
 */
#include "spells/spell_templates.h"

#include "models/common/ordered_map.h"
#include "spells/effects/bats_spell.h"
#include "spells/effects/drunk_spell.h"
#include "spells/effects/ghost_spell.h"
#include "spells/effects/ice_spell.h"
#include "spells/effects/lightning_spell.h"
#include "spells/effects/shield_spell.h"
#include "spells/effects/sonic_blast_spell.h"
#include "spells/effects/speed_up_spell.h"
#include "spells/effects/timeless_shield.h"

namespace zubo {
namespace {

// Gives every effect class a plain function of the same signature, which fits the template's Build
// pointer.
template <class Effect>
SpellBase& Add(Object& object) {
  return object.Add<Effect>();
}

}  // namespace

const SpellTemplate* FindSpellTemplate(SpellEffectType effectType) {
  using enum SpellBaseType;
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // pointers it hands out.
  static const OrderedMap<SpellEffectType, SpellTemplate> templates{
      {SpellEffectType::Shield, {Player, Add<ShieldSpell>}},
      {SpellEffectType::TimelessShield, {Player, Add<TimelessShield>}},
      {SpellEffectType::Ice, {Player, Add<IceSpell>}},
      {SpellEffectType::Lightning, {Player, Add<LightningSpell>}},
      {SpellEffectType::Bats, {Player, Add<BatsSpell>}},
      {SpellEffectType::SpeedUp, {Player, Add<SpeedUpSpell>}},
      {SpellEffectType::Drunk, {Camera, Add<DrunkSpell>}},
      {SpellEffectType::Ghost, {Player, Add<GhostSpell>}},
      {SpellEffectType::SonicBlast, {Player, Add<SonicBlastSpell>}},
  };
  return templates.Find(effectType);
}

}  // namespace zubo
