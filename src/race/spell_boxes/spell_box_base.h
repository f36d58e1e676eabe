// A card that floats in a level, and is collected by the racer who touches it.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace engine {
class SpriteRenderer;
}

namespace zubo {

class Levitate;

// Goes on an object that has a trigger, and gives that its card and its bobbing.
class SpellBoxBase : public Component, public ContactListener {
 public:
  static constexpr float TriggerRadius = 0.7f;

  virtual void Show();
  void Hide();
  virtual void Collect(int64_t userId);
  // Hides the box, and raises `SpellBoxCollected`.
  void GetCollected();

  Event<SpellBoxBase&, bool> SpellBoxCollected;
  zubo::SpellId SpellId = zubo::SpellId::None;
  // The spell's own picture, in place of the question mark.
  bool ShowSpellToUser = false;

 protected:
  SpellBoxBase() = default;

  void OnAttach() override;
  void OnEnable() override;
  void PlayCollectSound() const;

 private:
  void OnTriggerEnter(Collider& other) override;

  Handle<SpriteRenderer> _spellCard;
  Handle<SpriteRenderer> _spellIcon;
  Handle<Levitate> _levitate;
};

}  // namespace zubo
