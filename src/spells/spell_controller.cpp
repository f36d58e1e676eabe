/*
 * Turns a cast into running copies of a spell's effect. ExecuteSpell finds the template, which
 * decides whether the copies hang on racers, the camera or the game panel, and a Cast gathers the
 * copies as they are made. A routine starts them after the next physics step, and each one reports
 * its end through its own event, on which the controller passes the news on. InitializePlayers
 * must come before spells on racers, because an id that is not in the dictionary gets an error in
 * the log and no copy.
 */
#include "spells/spell_controller.h"

#include "foundation/coroutine_controller.h"
#include "race/character/character_controller.h"
#include "race/scenery/follow_camera.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "spells/match_queries.h"
#include "spells/spell_templates.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr uint8_t DefaultDuration = 10;
constexpr float SecondsBetweenBolts = 0.5f;

// Lightning strikes its targets in list order, one bolt every half second. With ids {7, 9, 4},
// racer 7 waits 0 s, racer 9 waits 0.5 s and racer 4 waits 1 s. An unknown id still takes up its
// place, so the later bolts do not move forward.
void ApplyDelayIfNeeded(const Spell& spell, const std::vector<int64_t>& affectedIds,
                        int64_t affectedId, SpellBase& copy) {
  if (spell.EffectType != SpellEffectType::Lightning) return;
  const auto place = std::ranges::find(affectedIds, affectedId) - affectedIds.begin();
  copy.ApplyAfter = static_cast<float>(place) * SecondsBetweenBolts;
}

}  // namespace

// No spell outlasts its match.
void SpellController::OnDestroy() {
  // The copies are children of racers, the camera or the panel, not of this controller, so they
  // would stay behind without this loop. A null handle is a copy that has already gone.
  for (const auto& copy : _copies) {
    if (copy) copy->Host().Destroy();
  }
}

void SpellController::InitializePlayers(
    const std::vector<Handle<CharacterController>>& characters) {
  _log.Debug(fmt::format("Initialized players dictionary for {} players.", characters.size()));
  _playerDictionary.clear();
  for (const auto& character : characters) {
    if (character) _playerDictionary[UserIdOf(*character)] = character;
  }
}

// A null spell is dropped silently here, whereas the overload with a list logs it.
void SpellController::ExecuteSpell(Spell* spell, int64_t id, int64_t senderId) {
  if (spell) ExecuteSpell(spell, {id}, senderId, false);
}

void SpellController::ExecuteSpell(Spell* spell, std::vector<int64_t> affectedIds, int64_t senderId,
                                   bool doesSpellEffectsEveryone) {
  if (!spell) return _log.Error("Spell is null");
  const SpellTemplate* spellTemplate = FindSpellTemplate(spell->EffectType);
  if (!spellTemplate) {
    return _log.Error("Spell objects does NOT contain " + NameOf(spell->EffectType),
                      "ExecuteSpell");
  }

  // The cast only refers to the record and the template, and does not outlive this call. Its list
  // of copies does, and so is moved into the routine.
  Cast cast{*spell, *spellTemplate, senderId};
  switch (spellTemplate->Type) {
    case SpellBaseType::Player:
      // The caster's copy shows the blast, or sends off the bats.
      if (spell->EffectType == SpellEffectType::SonicBlast) affectedIds.push_back(senderId);
      // This replaces the whole list, the caster added above included, so there is one copy, on
      // the sender.
      if (doesSpellEffectsEveryone) affectedIds = {senderId};
      CastOnPlayers(cast, affectedIds);
      break;
    case SpellBaseType::Camera: CastOnCamera(cast, affectedIds); break;
    case SpellBaseType::GamePanel:
      MakeCopy(cast, Nav::Panel()->GetPanelView(_gamePanel).Host(), nullptr);
      break;
  }
  StartRoutine(StartCopiesAfterStep(std::move(cast.Copies)));
  // The copies start later and refer to the same catalogue record, so they find the default when
  // they run, as does every later cast.
  if (spell->Duration == 0) spell->Duration = DefaultDuration;
}

// A bad id is logged and skipped, and the remaining targets still get their copies.
void SpellController::CastOnPlayers(Cast& cast, const std::vector<int64_t>& affectedIds) {
  for (const int64_t id : affectedIds) {
    const auto found = _playerDictionary.find(id);
    if (found == _playerDictionary.end()) {
      _log.Error(fmt::format("Incoming playerId({}) does not exist in the dictionary", id));
    } else if (const Handle<CharacterController> target = found->second) {
      SpellBase& copy = MakeCopy(cast, target->Transform(), target);
      ApplyDelayIfNeeded(cast.Record, affectedIds, id, copy);
      // The racer keeps one entry for each effect type, so a newer copy takes over the entry of an
      // older one. That is why a copy that ends may clear the entry only if it still names that
      // copy.
      target->ActiveDurationBasedSpells[cast.Record.EffectType] = copy;
    } else {
      _log.Error("AffectedCharacterController is NULL!Spell: " + NameOf(cast.Record.Id),
                 "ExecuteSpell");
    }
  }
}

// The player's own cast in an online match makes no copy here and only announces the effect for
// each target that is still playing. Outside online matches it makes a copy aimed at the local
// racer. Another's cast makes a copy with no target.
void SpellController::CastOnCamera(Cast& cast, const std::vector<int64_t>& affectedIds) {
  Object& camera = ZuBo::Instance()->PlayerCamera->Host();
  const bool isOwnCast = cast.SenderId == Client::PlayerProfile.UserId;
  if (!isOwnCast || !IsGameType(GameType::Online)) {
    MakeCopy(cast, camera, isOwnCast ? LocalCharacter() : nullptr);
    return;
  }
  for (const int64_t id : affectedIds) {
    if (FindStillPlaying(id)) FireEffectedFromSpell(cast.SenderId, cast.Record.Id, id, &camera);
  }
}

SpellBase& SpellController::MakeCopy(Cast& cast, Object& parent,
                                     Handle<CharacterController> target) {
  // This must come before the new copy exists, or the search would find that one too and end it.
  RemoveExistingSpellFromTransform(parent, cast.Record);
  Object& object = Object::CreateInactive(NameOf(cast.Record.EffectType) + "Spell", &parent);
  // Cancels the parent's size, so the effect is built in world units: under a parent of scale 2
  // the copy gets 0.5. The absolute value leaves a mirrored parent's flip in effect.
  object.SetLocalScale(1.0f / glm::abs(parent.WorldScale()));
  SpellBase& copy = cast.Template.Build(object);
  copy.Type = cast.Template.Type;
  copy.SpellId = cast.Record.Id;
  copy.SenderId = cast.SenderId;
  copy.AffectedCharacterController = target;
  // Only now, with every field set, may the copy be enabled.
  object.SetActive(true);

  // Drops the handles of destroyed copies, so the list does not grow through the match.
  std::erase(_copies, nullptr);
  _copies.emplace_back(copy);
  cast.Copies.emplace_back(copy);
  return copy;
}

void SpellController::RemoveExistingSpellFromTransform(const Object& transform,
                                                       const Spell& spell) {
  if (std::ranges::count(_spellsThatWillBeOverriden, spell.EffectType) == 0) return;
  for (SpellBase* running : transform.FindAllInChildren<SpellBase>()) {
    // A copy knows only its spell's id, so the effect type comes from the catalogue. Two different
    // spells with the same effect therefore replace each other.
    const Spell* record = Client::GameConfig.Spells.Find(running->SpellId);
    if (record && record->EffectType == spell.EffectType) running->EndNow();
  }
}

// A cast arrives in a frame, and its copies start after the next physics step, on the same step
// at any frame rate. By then the copies that these replace are gone, at the end of the frame, and
// have undone their effects.
Routine SpellController::StartCopiesAfterStep(std::vector<Handle<SpellBase>> copies) {
  co_await PhysicsStep();
  StartCopies(copies);
}

void SpellController::StartCopies(const std::vector<Handle<SpellBase>>& copies) {
  for (const auto& copy : copies) {
    if (!copy) continue;
    // A copy that was ended or switched off while it waited is destroyed without ever being
    // started.
    if (!copy->IsActiveAndEnabled()) {
      copy->Host().Destroy();
      continue;
    }
    // Subscribed before the start, so an effect that ends within StartSpell is heard too.
    copy->SpellAnimationEnded.Subscribe(this, &SpellController::OnSpellAnimationEnded);
    Guarded([&] { copy->StartSpell(); });
  }
}

void SpellController::OnSpellAnimationEnded(SpellBase& spellBase) {
  SpellAnimationEnded.Raise(spellBase.SpellId);
  // A copy without a target is not ended here, though its end has been announced.
  if (!spellBase.AffectedCharacterController) return;
  // Unsubscribed first, so nothing the copy raises while it is being ended can come back here.
  spellBase.SpellAnimationEnded.UnsubscribeAll(this);
  spellBase.EndNow();
  _log.Debug("Spell ended action received from spell.");
}

}  // namespace zubo
