/*
 * Speeds its target up through a status hold, with a trail of streaks behind it. SpeedSequence
 * starts both and finishes the spell when the time is up, but the hold itself is released in
 * OnDisable. In an online race a restart of the character also resets the trail, by the same
 * routine that an unforced stop goes through before it finishes.
 */
#include "spells/effects/speed_up_spell.h"

#include "race/character/character_controller.h"
#include "spells/effects/spell_looks.h"
#include "spells/match_queries.h"

namespace zubo {
namespace {

constexpr float TrailFadeSeconds = 0.5f;
constexpr float TrailResetSeconds = 0.2f;

}  // namespace

void SpeedUpSpell::OnAttach() { _speedParticleSystem = SpellLooks::AddSpeedTrail(Host()); }

void SpeedUpSpell::OnEnable() {
  SpellBase::OnEnable();
  if (IsGameType(GameType::Online) && AffectedCharacterController) {
    Target().RestartingCharacter.Subscribe(this, &SpeedUpSpell::OnAffectedCharacterDied);
  }
}

void SpeedUpSpell::OnDisable() {
  // Released here, so the speed goes back to normal whichever way the spell object is taken away.
  _speedUp.Release();
  SpellBase::OnDisable();
}

Routine SpeedUpSpell::SpeedSequence() {
  if (!AffectedCharacterController) co_return _log.Error("Character controller is null");
  AnnounceEffect(SenderId);
  _speedParticleSystem->Play();
  _speedUp = Target().Statuses().Scale(RacerEffect::HorizontalSpeed, SpeedMultiplier);
  _isCharacterFastened = true;

  // New streaks stop half a second before the end, so that the trail thins out. With a duration of
  // 5 s it emits for 4.5 s.
  co_await PhysicsSeconds(Duration() - TrailFadeSeconds);
  _speedParticleSystem->IsEmissionEnabled = false;
  co_await PhysicsSeconds(TrailFadeSeconds);
  FinishSpellAnimation();
}

void SpeedUpSpell::StopSpell(bool force) {
  if (force) return FinishSpellAnimation();
  // The finish waits until the trail has been reset, 0.2 s later; a forced stop cannot wait.
  ResetTrail([this] { FinishSpellAnimation(); });
}

void SpeedUpSpell::FinishSpellAnimation() {
  if (!_isCharacterFastened) return _log.Warning("Second Finish");
  SpellBase::FinishSpellAnimation();
}

void SpeedUpSpell::ResetTrail(Action closingAction) {
  if (!_diedSequence.IsRunning())
    _diedSequence = StartRoutine(CharacterDied(std::move(closingAction)));
}

// Keeps the trail from being drawn across the level, back to the start.
Routine SpeedUpSpell::CharacterDied(Action closingAction) {
  ParticleSystem& trail = *_speedParticleSystem;
  trail.IsEmissionEnabled = trail.AreTrailsEnabled = false;
  co_await Seconds(TrailResetSeconds);
  // Old streaks are removed before trails are switched on again, or they would show once more.
  trail.Clear();
  trail.IsEmissionEnabled = trail.AreTrailsEnabled = true;
  if (closingAction) closingAction();
}

}  // namespace zubo
