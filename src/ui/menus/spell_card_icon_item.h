// The small spell card of a reward row: the spell's picture, its colour and its rarity's pins.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace engine::ui {
class Image;
}

namespace zubo {

class SpellCardIconItem : public Component {
 public:
  // It may be given any other size of this shape.
  static constexpr Vec2 Size{100, 130};

  static SpellCardIconItem& Build(Object& parent);

  void InitializeSpellCardIcon(SpellId spellId, Rarity rarity);

  Handle<ui::Image> SpellIcon;
  Handle<ui::Image> CardBorder;
  std::array<Handle<ui::Image>, 3> RarityPins;
};

}  // namespace zubo
