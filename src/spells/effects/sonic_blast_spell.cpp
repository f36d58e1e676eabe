/*
 * Handles one copy of a blast, whose part depends on its target. The caster's own copy shows the
 * wave and ends when that is over. A rival's copy pushes at once and ends itself, so a bot's
 * recovery is left to a routine on the shared host.
 */
#include "spells/effects/sonic_blast_spell.h"

#include "engine/physics/rigidbody.h"
#include "foundation/coroutine_controller.h"
#include "models/catalogue/spell.h"
#include "race/character/character_controller.h"
#include "race/scenery/player_controller.h"
#include "spells/effects/spell_looks.h"
#include "spells/match_queries.h"

namespace zubo {
namespace {

constexpr float SamePlace = 0.001f;
// As long as the rings of ShowBlast live, so the copy stays until its wave is over.
constexpr float BlastSeconds = 0.5f;
constexpr float BotRecoverySeconds = 2;

// On the shared host, since the copy ends as soon as it has pushed; in steps, as a bot decides.
Routine RecoverAfter(Handle<CharacterController> target, float seconds) {
  co_await PhysicsSeconds(seconds);
  // A dynamic_cast of a null pointer gives null, so a bot that has gone meanwhile is skipped.
  if (auto* agent = dynamic_cast<SpellAwareAgent*>(target.Get())) agent->SetHitByBlast(false);
}

}  // namespace

void SonicBlastSpell::StartSpell() {
  const Handle<PlayerControllerBase> sender = FindStillPlaying(SenderId);
  if (!sender) return _log.Error("Sender player is NULL!", "StartSpell");
  if (!HasTarget("ApplyForce")) return;
  if (SenderId == TargetId()) {
    StartRoutine(PlayEffect());
    return;
  }

  ApplyForce(sender->Character->Position());
  if (auto* agent = dynamic_cast<SpellAwareAgent*>(&Target())) {
    agent->SetHitByBlast(true);
    CoroutineController::Instance().StartChildCoroutine(
        RecoverAfter(AffectedCharacterController, BotRecoverySeconds));
  }
}

Routine SonicBlastSpell::PlayEffect() {
  AnnounceEffect(SenderId);
  SpellLooks::ShowBlast(Target().Transform(), _effectRadius);
  co_await PhysicsSeconds(BlastSeconds);
  FinishSpellAnimation();
}

void SonicBlastSpell::ApplyForce(Vec2 origin) {
  CharacterController& target = Target();
  Vec2 away = target.Host().Position() - origin;
  // Two racers on one spot give no direction to normalize, so the push goes left. The replaced
  // vector has length 1, which still counts as near.
  if (std::abs(away.x) < SamePlace && std::abs(away.y) < SamePlace) away = {-1, 0};
  if (Length(away) < _effectRadius && !target.IsShielded() &&
      target.CurrentCharacterState != CharacterState::Walking) {
    // Added to the speed the racer has, and equally strong at any distance within the radius. A
    // rival at (3, 4) from the caster is 5 away, so an effect of 20 adds (12, 16).
    target.ActorRigidbody().Velocity += Normalized(away) * static_cast<float>(Record().Effect);
    target.RemoveRope(true);
  }
  EndNow();
}

}  // namespace zubo
