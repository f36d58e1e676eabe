/*
 * Holds the Shielded status on the target while a bubble and sparkles show it. ShieldSequence
 * opens the bubble, waits, and closes it before StopSpell releases the status. A target that
 * reaches the end finishes the spell early through the event subscribed to in OnEnable.
 */
#include "spells/effects/shield_spell.h"

#include "race/character/character_controller.h"
#include "spells/effects/spell_looks.h"

namespace zubo {

void ShieldSpell::OnAttach() {
  _shieldSpriteRenderer = SpellLooks::AddBubble(Host());
  // The bubble exists from the start but stays unseen until the sequence fades it in.
  _shieldSpriteRenderer->Tint.A = 0;
  _shieldParticles = SpellLooks::AddShieldSparkles(Host());
}

void ShieldSpell::OnEnable() {
  SpellBase::OnEnable();
  if (AffectedCharacterController) {
    Target().PlayerReachedEnd.Subscribe(
        this, &ShieldSpell::AffectedCharacterControllerOnPlayerReachedEnd);
  }
}

Routine ShieldSpell::ShieldSequence() {
  if (!HasTarget("ShieldSequence")) co_return;
  AnnounceEffect(SenderId);
  _shield = Target().Statuses().Hold(RacerStatus::Shielded);
  FadeBubble(0, 1, ShieldOpenTime);
  _shieldParticles->Play();

  // The closing fade is part of the duration: with 10 s, the bubble starts to fade at 9 s and the
  // racer stays shielded until 10 s.
  co_await PhysicsSeconds(Duration() - ShieldCloseTime);
  _shieldParticles->Stop();
  FadeBubble(1, 0, ShieldCloseTime);
  co_await PhysicsSeconds(ShieldCloseTime);
  StopSpell(false);
}

void ShieldSpell::StopSpell(bool /*force*/) {
  _shield.Release();
  FinishSpellAnimation();
}

void ShieldSpell::FadeBubble(float from, float to, float seconds) {
  Tween::Value(this, from, to, seconds,
               [this](float alpha) { ChangeAlphaOfShieldSpriteRenderer(alpha); });
}

void ShieldSpell::ChangeAlphaOfShieldSpriteRenderer(float alphaValue) {
  // The tween calls this over many frames, so the handle is tested each time in case the bubble
  // has gone.
  if (_shieldSpriteRenderer) _shieldSpriteRenderer->Tint.A = alphaValue;
}

}  // namespace zubo
