/*
 * Runs one ice spell as a routine. In an online race a block first flies from the caster, moved in
 * physics steps and drawn between them; in other races the hit comes at once. An unshielded target
 * then has its speeds scaled for the spell's duration, by holds that last until ResetState drops
 * them. StopSpell goes through the same ResetState, so a spell cut short leaves no slowdown
 * behind.
 */
#include "spells/effects/ice_spell.h"

#include "race/character/character_controller.h"
#include "race/next_physics_step.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"
#include "spells/effects/spell_looks.h"
#include "spells/match_queries.h"

namespace zubo {

void IceSpell::OnEnable() {
  SpellBase::OnEnable();
  RaceMatch::Current().WhenRacePanelCloses({this, Life()}, [this] { Destroy(); });
}

void IceSpell::OnFrame() {
  // The two positions are those of the last two steps, and the blend slides between them, so the
  // block moves smoothly when frames outnumber steps.
  if (_flyingIceBlock) _flyingIceBlock->SetPosition(Lerp(_flewFrom, _flewTo, Time::StepBlend()));
}

void IceSpell::OnDestroy() {
  // The block is an object of its own, not a child of the spell, so a flight cut short would leave
  // it hanging in the level.
  if (_flyingIceBlock) _flyingIceBlock->Destroy();
  SpellBase::OnDestroy();
}

Routine IceSpell::ExecuteIceSpell() {
  if (!HasTarget("ExecuteIceSpell") || Target().IsFinished) co_return;
  if (IsGameType(GameType::Online)) {
    const Handle<PlayerControllerBase> sender = FindStillPlaying(SenderId);
    if (!sender) co_return _log.Error("Sender is null from ice spell");
    co_await FlyFrom(sender);
    // The flight took time, in which the target may have gone or finished.
    if (!AffectedCharacterController || Target().IsFinished) co_return;
  }

  IceSpellHit.Raise(Target().Transform());
  SpellLooks::ShowIceBurst(Target().Transform());
  // Tested on landing, so a shield raised during the flight still counts.
  if (!Target().IsShielded()) {
    AnnounceEffect(TargetId());
    Freeze();
    co_await PhysicsSeconds(Duration());
    ResetState();
  }
  FinishSpellAnimation();
}

Routine IceSpell::FlyFrom(Handle<PlayerControllerBase> sender) {
  Object& caster = *sender->Character;
  SpellLooks::ShowIceMuzzle(caster, AngleOf(Host().Position() - caster.Position()));
  _flyingIceBlock = SpellLooks::AddIceBlock(caster);
  IceSpellLaunched.Raise(sender->Host(), *_flyingIceBlock);

  // It flies by the steps, so that it hits on the same step at any frame rate.
  _flewFrom = _flewTo = caster.Position();
  // Ends on exact equality, so MoveTowards has to return the goal itself once it is within reach.
  // A step of 0.02 s, for example, would move the block 80 * 0.02 = 1.6 units.
  while (_flewTo != Host().Position()) {
    co_await NextPhysicsStep();
    _flyingIceBlock->SetRotation(AngleOf(Host().Position() - _flewTo));
    _flewFrom = std::exchange(
        _flewTo, MoveTowards(_flewTo, Host().Position(), FlySpeed * Time::StepSeconds));
  }
  _flyingIceBlock->Destroy();
}

// Climbing is scaled by twice the multiplier, and so is as fast as ever.
void IceSpell::Freeze() {
  CharacterController& target = Target();
  target.SetSpellState(CharacterState::Ice);
  RacerStatuses& statuses = target.Statuses();
  _slowdown.push_back(statuses.Scale(RacerEffect::HorizontalSpeed, SlowdownMultiplier));
  _slowdown.push_back(statuses.Scale(RacerEffect::WalkingSpeed, SlowdownMultiplier));
  _slowdown.push_back(statuses.Scale(RacerEffect::VerticalSpeed, 2 * SlowdownMultiplier));
}

void IceSpell::ResetState() {
  // With no holds, nothing was frozen or it has been undone already, so the racer's state is left
  // alone.
  if (_slowdown.empty()) return _log.Warning("Reset State");
  _slowdown.clear();
  if (AffectedCharacterController) Target().SetSpellState(CharacterState::Idle);
}

void IceSpell::StopSpell(bool /*force*/) {
  ResetState();
  _execution.Stop();
  FinishSpellAnimation();
  Host().Destroy();
}

}  // namespace zubo
