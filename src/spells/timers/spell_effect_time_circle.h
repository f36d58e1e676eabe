// A small dial on the HUD that empties while an effect is on the local player.
#pragma once

#include "foundation/prelude.h"
#include "models/catalogue/spell.h"

namespace engine::ui {
class Image;
}

namespace zubo {

class SpellEffectTimeCircle final : public Component {
 public:
  static inline Event<SpellEffectTimeCircle&> Started;
  static inline Event<SpellEffectTimeCircle&> Finished;

  // Idle and hidden at first.
  static SpellEffectTimeCircle& Build(Object& parent);

  // Starts the countdown, or starts it again.
  void AssignSpellEffect(const Spell& spell);
  void Clean();
  bool IsCountingDown() const { return _countdown.IsRunning(); }

  zubo::SpellEffectType SpellEffectType = zubo::SpellEffectType::None;

 private:
  void OnEnable() override;

  Handle<ui::Image> _spellIcon;
  Handle<ui::Image> _darkPart;
  Handle<ui::Image> _fill;
  Tween _countdown;
};

}  // namespace zubo
