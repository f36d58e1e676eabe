/*
 * Looks after one running spell from enabling to removal. Disabling does the cleanup: the spell is
 * stopped, its entry on the target is cleared, and a copy with a spell id destroys its host. The
 * helpers at the end give spells their config record, their target and the announcement of an
 * effect.
 */
#include "spells/spell_base.h"

#include "race/character/character_controller.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"
#include "spells/match_queries.h"
#include "spells/spell_events.h"

namespace zubo {

void SpellBase::OnEnable() {
  if (IsGameType(GameType::Campaign)) _campaignCharacter = LocalCharacter();
  // Outside the campaign the character is not looked up here, so there is normally no restart to
  // follow.
  if (_campaignCharacter) {
    _campaignCharacter->RestartingCharacter.Subscribe(WhileEnabled(this),
                                                      &SpellBase::OnRestartingCharacter);
  }
}

void SpellBase::OnDisable() {
  CarefulStopSpell();
  ForgetOnTarget();
  // A copy that is hidden with its racer must not come back with it in the next match.
  if (SpellId != SpellId::None) Host().Destroy();
}

void SpellBase::OnDestroy() { ForgetOnTarget(); }

void SpellBase::ForgetOnTarget() {
  const Spell* record = RaceSession::Current().Config().Spells.Find(SpellId);
  // Without a config record or a target there is no entry to look for.
  if (!record || !AffectedCharacterController) return;
  // A copy that replaces this one has already written its own entry, which must stay.
  auto& running = Target().ActiveDurationBasedSpells;
  const auto entry = running.find(record->EffectType);
  // The entry is emptied and not erased, so a second call from OnDestroy does no harm.
  if (entry != running.end() && entry->second == Handle<SpellBase>(this)) entry->second = nullptr;
}

void SpellBase::CarefulStopSpell() {
  // The flag is set before the call, so a StopSpell that leads back here does not run twice. A
  // direct call, as in TimelessShield, leaves the flag unset, so overrides must bear being called
  // again.
  if (!std::exchange(_isStoppedSpell, true)) StopSpell(true);
}

void SpellBase::EndNow() {
  Host().SetActive(false);
  Host().Destroy();
}

const Spell& SpellBase::Record() const {
  return RaceSession::Current().Config().Spells.At(SpellId);
}
float SpellBase::Duration() const { return Record().Duration; }

bool SpellBase::HasTarget(std::string_view caller) const {
  // This only logs and answers false; the caller has to stop by itself.
  if (!AffectedCharacterController) _log.Error("AffectedCharacterController is NULL!", caller);
  return static_cast<bool>(AffectedCharacterController);
}

int64_t SpellBase::TargetId() const { return UserIdOf(Target()); }

void SpellBase::AnnounceEffect(int64_t affectedUserId) const {
  SpellEvents::EffectedFromSpell.Raise(SenderId, SpellId, affectedUserId, &Target().Transform());
}

}  // namespace zubo
