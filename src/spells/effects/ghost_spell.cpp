/*
 * Lets the target pass through obstacles for the spell's duration, dressed as a ghost. Haunt makes
 * the changes and ResetState takes them back; a short grace follows, during which a status is held
 * on the racer, and End releases it and finishes the spell. StopSpell joins the same path, with or
 * without the grace.
 */
#include "spells/effects/ghost_spell.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/physics.h"
#include "foundation/coroutine_controller.h"
#include "race/character/racer_outfit.h"
#include "race/character/rope_controller.h"
#include "race/online/mp_local_character_controller.h"
#include "race/scenery/player_controller.h"
#include "race/sync/synced_character_controller.h"
#include "spells/effects/spell_looks.h"

namespace zubo {
namespace {

// For this long after the obstacles are solid again, touching one does not kill.
constexpr float GraceSeconds = 0.5f;
// A bot starts to avoid obstacles again this long before it must.
constexpr float BotCautionSeconds = 3;
constexpr float GhostAlpha = 0.6f;

// On the shared host, so that it outlives a copy that is replaced; in steps, as a bot decides.
Routine EndCautionAfter(Handle<CharacterController> target, float seconds) {
  co_await PhysicsSeconds(seconds);
  if (auto* agent = dynamic_cast<SpellAwareAgent*>(target.Get())) agent->SetGhost(false);
}

}  // namespace

void GhostSpell::OnAttach() { _aura = SpellLooks::AddGhostAura(Host()); }

Routine GhostSpell::ExecuteGhostSpell() {
  if (!HasTarget("ExecuteGhostSpell")) co_return;
  AnnounceEffect(SenderId);
  Haunt();
  if (auto* agent = dynamic_cast<SpellAwareAgent*>(&Target())) {
    agent->SetGhost(true);
    // A duration of 10 seconds drops the bot's ghost flag after 7, while the obstacles turn solid
    // at 10 and the grace ends at 10.5.
    CoroutineController::Instance().StartChildCoroutine(
        EndCautionAfter(AffectedCharacterController, Duration() - BotCautionSeconds));
  }
  co_await PhysicsSeconds(Duration());
  co_await EndAfterGrace();
}

void GhostSpell::Haunt() {
  SkeletonAnimation& looks = *Target().PlayerController->SkeletonAnimator;
  RacerOutfit::Undress(looks);
  looks.Skeleton().SetAttachment("Helmet", "Helmet/GhostHelmet");
  looks.Skeleton().SetAttachment("Jacket", "Jacket/GhostJacket");
  looks.Tint.A = GhostAlpha;
  ToggleColliders(true);
  _isHaunting = true;
}

void GhostSpell::ResetState() {
  // The flag is cleared as it is read, so a forced stop during the grace does not restore the
  // looks twice. A target that has gone leaves nothing to restore.
  if (!std::exchange(_isHaunting, false) || !AffectedCharacterController) return;
  // Held before the obstacles turn solid, so that the racer is never without cover in between.
  _grace = Target().Statuses().Hold(RacerStatus::GhostSpellActive);
  ToggleColliders(false);
  Target().PlayerController->SkeletonAnimator->Tint.A = 1;
  Target().PlayerController->EquipEquipments();
  _aura->IsEmissionEnabled = false;
}

Routine GhostSpell::EndAfterGrace() {
  ResetState();
  co_await PhysicsSeconds(GraceSeconds);
  End();
}

void GhostSpell::End() {
  _grace.Release();
  FinishSpellAnimation();
}

void GhostSpell::StopSpell(bool force) {
  // Stopped first, or the old routine would go on to end the spell a second time.
  _execution.Stop();
  if (force) {
    ResetState();
    End();
  } else {
    _execution = StartRoutine(EndAfterGrace());
  }
}

void GhostSpell::ToggleColliders(bool isDisabled) {
  const auto toggleRope = [isDisabled](CharacterController& character) {
    if (RopeController* rope = character.RopeController()) rope->ToggleLayerMask(isDisabled);
  };
  toggleRope(Target());
  const auto* local = dynamic_cast<MpLocalCharacterController*>(&Target());
  // An online local racer can have a second character, whose rope must follow the same mask.
  if (local && local->GhostCharacterController) toggleRope(*local->GhostCharacterController);
  // This switches a whole pair of layers, so it holds for everything on the target's layer until
  // it is switched back.
  Physics::SetLayersCollide(Target().Host().Layer(), Layers::Obstacle, !isDisabled);
}

}  // namespace zubo
