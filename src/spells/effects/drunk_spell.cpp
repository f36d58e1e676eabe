/*
 * Picks out the affected character, raises the event for it, and then sways the camera for the
 * spell's duration. The sway is a filter on the parent camera and not on the spell's own object,
 * so every way out has to switch it off.
 */
#include "spells/effects/drunk_spell.h"

#include "engine/render/camera.h"
#include "race/character/character_controller.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"
#include "spells/match_queries.h"
#include "spells/spell_events.h"

namespace zubo {
namespace {

// A missing character counts as out of reach, as does one that is walking, finished or shielded.
bool SpellShouldAffectUser(const Handle<CharacterController>& character) {
  return character && character->CurrentCharacterState != CharacterState::Walking &&
         !character->IsFinished && !character->IsShielded();
}

}  // namespace

void DrunkSpell::StartSpell() {
  FireAffectedFromSpell();
  SetSwaying(false);
  // A target that it cannot reach has ended it already.
  if (IsActiveAndEnabled()) StartRoutine(DrunkSequence());
}

void DrunkSpell::OnDisable() {
  SetSwaying(false);
  SpellBase::OnDisable();
}

// One target that the spell cannot reach ends it for this whole client.
void DrunkSpell::FireAffectedFromSpell() {
  const RaceMatch& match = RaceMatch::Current();
  const std::optional<std::vector<int64_t>> affected = match.SpellAffectedPlayerIds();
  if (!affected || !match.Player1()) return;

  for (const int64_t id : *affected) {
    if (!IsGameType(GameType::Online)) {
      AffectedCharacterController = LocalCharacter();
    } else if (const auto player = FindStillPlaying(id)) {
      // Each id found overwrites the last, so with ids 4 and 9 both playing, DrunkSequence looks
      // at 9.
      AffectedCharacterController = player->CharacterController;
    } else {
      continue;
    }
    if (SpellShouldAffectUser(AffectedCharacterController)) {
      SpellEvents::EffectedFromSpell.Raise(SenderId, SpellId, id, nullptr);
    } else {
      StopSpell(false);
    }
  }
}

Routine DrunkSpell::DrunkSequence() {
  // Asked again here, since this also covers a character that was never set; the spell then
  // finishes without swaying.
  if (SpellShouldAffectUser(AffectedCharacterController)) {
    SetSwaying(true);
    co_await PhysicsSeconds(Duration());
    SetSwaying(false);
  }
  FinishSpellAnimation();
}

void DrunkSpell::SetSwaying(bool isSwaying) const {
  Object* camera = Host().Parent();
  if (isSwaying) camera->GetOrAdd<SwayFilter>();
  // Switching off never adds a filter, and the filter stays on the camera, disabled, for the next
  // spell to reuse.
  if (auto* filter = camera->Find<SwayFilter>()) filter->SetEnabled(isSwaying);
}

}  // namespace zubo
