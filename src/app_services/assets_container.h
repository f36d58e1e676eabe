// Finds the pictures of the catalogue's entries.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace zubo {

// TODO(AssetsContainer): the pictures of everything but spells.
class AssetsContainer {
 public:
  // The rarities of a spell share one picture. Empty for a spell that no card holds.
  static Sprite GetSpellIconById(SpellId spellId);
};

}  // namespace zubo
