/*
 * Listens for effects that reach the local player and hands each to a dial. Idle dials stay in the
 * list and are used again, so the row grows only when more effects run at once than ever before.
 */
#include "spells/timers/spell_effect_time_container_manager.h"

#include "server_client/client.h"
#include "spells/spell_controller.h"
#include "spells/timers/spell_effect_time_circle.h"

namespace zubo {
namespace {

constexpr int InitialCount = 2;

bool GetsNoCircle(SpellEffectType effect) {
  using enum SpellEffectType;
  return effect == Bats || effect == Lightning || effect == SonicBlast || effect == TimelessShield;
}

}  // namespace

void SpellEffectTimeContainerManager::BuildOnce(Object& anchor) {
  if (!anchor.FindInChildren<SpellEffectTimeContainerManager>()) Build(anchor);
}

void SpellEffectTimeContainerManager::OnEnable() {
  SpellController::EffectedFromSpell.Subscribe(
      this, &SpellEffectTimeContainerManager::OnEffectedFromSpell);
  // The dials stand in the order in which they started.
  SpellEffectTimeCircle::Started.Subscribe(
      this, [](SpellEffectTimeCircle& circle) { circle.Host().SetAsLastSibling(); });
  for (int i = 0; i < InitialCount; ++i)
    _circles.emplace_back(SpellEffectTimeCircle::Build(Host()));
}

void SpellEffectTimeContainerManager::OnEffectedFromSpell(int64_t /*caster*/, SpellId spellId,
                                                          int64_t affectedUserId,
                                                          Object* /*where*/) {
  const Spell* spell = Client::GameConfig.Spells.Find(spellId);
  // Effects on other racers, and spells the catalogue does not know, show nothing here.
  if (affectedUserId != Client::PlayerProfile.UserId || !spell) return;
  if (!GetsNoCircle(spell->EffectType)) CircleFor(spell->EffectType).AssignSpellEffect(*spell);
}

// The order of the searches matters: a dial already running for this effect comes first, or a
// renewed effect would occupy two. With Shield and Ice on the two first dials, Ghost finds neither
// a match nor an idle one and gets a third.
SpellEffectTimeCircle& SpellEffectTimeContainerManager::CircleFor(SpellEffectType effectType) {
  for (const auto& circle : _circles) {
    if (circle->IsCountingDown() && circle->SpellEffectType == effectType) return *circle;
  }
  for (const auto& circle : _circles) {
    if (!circle->IsCountingDown()) return *circle;
  }
  return *_circles.emplace_back(SpellEffectTimeCircle::Build(Host()));
}

}  // namespace zubo
