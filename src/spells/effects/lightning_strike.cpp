/*
 * Stuns a racer, waits for its lightning animation to play through, and then kills it if this
 * client drives it. Run keeps the racer in _stunned while the stun lasts, which is how Abort knows
 * whether there is one to undo. Both ways out restore the state through EndStun.
 */
#include "spells/effects/lightning_strike.h"

#include "engine/animation/state_machine.h"
#include "race/character/character_controller.h"

namespace zubo {
namespace {

constexpr int SpellLayer = 1;
// A restart, or another strike's end, can take the animation away before it has played.
constexpr TimeSpan LongestStun = 2s;

bool HasPlayedLightning(const StateMachine* animator) {
  // The name is tested as well, since another state on the layer may also have reached a time of
  // 1, which is one full play.
  return animator && animator->StateName(SpellLayer) == "Lightning" &&
         animator->NormalizedTime(SpellLayer) >= 1;
}

void EndStun(CharacterController& target) {
  // An ice spell may still be acting on the racer, and its look must then come back instead of the
  // idle one.
  const bool isIced = static_cast<bool>(target.ActiveDurationBasedSpells[SpellEffectType::Ice]);
  target.SetSpellStateAndUnlockAnimator(isIced ? CharacterState::Ice : CharacterState::Idle);
}

}  // namespace

Routine LightningStrike::Run(Handle<CharacterController> target, bool isDrivenHere) {
  _stunned = target;
  _holdsBody = isDrivenHere;
  target->SetSpellStateAndLockAnimator(CharacterState::Lightning);
  _stun = target->Statuses().Scale(RacerEffect::WalkingSpeed, 0);
  if (isDrivenHere) target->SetCharacterSpelled(true);

  const TimeSpan deadline = Time::Game() + LongestStun;
  co_await Until([&] {
    return !target || HasPlayedLightning(target->ActorAnimator()) || Time::Game() > deadline;
  });
  // Cleared before the racer dies, so an Abort from here on finds no stun to end twice.
  _stunned = nullptr;
  _stun.Release();
  if (!target) co_return;

  EndStun(*target);
  if (!isDrivenHere) co_return;
  target->HoldForAttempt(RacerStatus::InputBlocked);
  target->Die(DeathReason::Spell, true);
  target->SetCharacterSpelled(false);
}

void LightningStrike::Abort() {
  // Emptying the handle makes a second Abort leave the racer alone. Unlike Run, this way out does
  // not kill.
  const Handle<CharacterController> target = std::exchange(_stunned, nullptr);
  _stun.Release();
  if (!target) return;
  EndStun(*target);
  if (_holdsBody) target->SetCharacterSpelled(false);
}

}  // namespace zubo
