// Makes its target immune to the other spells for a while. It is not used up by what it blocks.
#pragma once

#include "spells/spell_base.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace zubo {

class ShieldSpell final : public SpellBase {
 public:
  static constexpr float ShieldOpenTime = 0.5f;
  static constexpr float ShieldCloseTime = 1;

  ShieldSpell() : SpellBase("ShieldSpell") {}

  void StartSpell() override { StartRoutine(ShieldSequence()); }
  void StopSpell(bool force) override;

 private:
  void OnAttach() override;
  void OnEnable() override;
  Routine ShieldSequence();
  // The copy then goes, and its forced stop lowers the shield.
  void AffectedCharacterControllerOnPlayerReachedEnd() { FinishSpellAnimation(); }
  void FadeBubble(float from, float to, float seconds);
  void ChangeAlphaOfShieldSpriteRenderer(float alphaValue);

  Handle<SpriteRenderer> _shieldSpriteRenderer;
  Handle<ParticleSystem> _shieldParticles;
  StatusHold _shield;
};

}  // namespace zubo
