// The row of dials on a race's HUD, one for each kind of effect that is on the local player. It
// goes when the HUD closes.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace zubo {

class SpellEffectTimeCircle;

class SpellEffectTimeContainerManager final : public Component {
 public:
  static SpellEffectTimeContainerManager& Build(Object& anchor);
  // Builds the row in `anchor` as a HUD opens, unless it has one.
  static void BuildOnce(Object& anchor);

 private:
  void OnEnable() override;
  void OnDisable() override { Host().Destroy(); }
  void OnEffectedFromSpell(int64_t caster, SpellId spellId, int64_t affectedUserId, Object* where);
  SpellEffectTimeCircle& CircleFor(SpellEffectType effectType);

  std::vector<Handle<SpellEffectTimeCircle>> _circles;
};

}  // namespace zubo
