/*
 * Runs one dial: AssignSpellEffect dresses it for a spell and counts down, and Clean hides it at
 * the end of the countdown, on a death in a campaign, or when the local player finishes another
 * kind of match.
 */
#include "spells/timers/spell_effect_time_circle.h"

#include "app_services/assets_container.h"
#include "engine/ui/image.h"
#include "foundation/display/color_templates.h"
#include "race/character/character_controller.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/match_queries.h"

namespace zubo {
namespace {

constexpr float DarkShade = 0.75f;

}  // namespace

// Runs each time the dial is shown, so the subscriptions last only while it is enabled and do not
// pile up.
void SpellEffectTimeCircle::OnEnable() {
  if (IsGameType(GameType::Campaign)) {
    const Handle<CharacterController> character = LocalCharacter();
    if (character) character->Died.Subscribe(WhileEnabled(this), [this] { Clean(); });
    return;
  }
  PartyLobbyClient::PlayerFinishedMatch.Subscribe(WhileEnabled(this), [this](int64_t userId) {
    if (userId == Client::PlayerProfile.UserId) Clean();
  });
}

void SpellEffectTimeCircle::AssignSpellEffect(const Spell& spell) {
  SpellEffectType = spell.EffectType;
  const Color color = ColorTemplates::Spells::SpellColors.At(SpellEffectType);
  _spellIcon->SetSprite(AssetsContainer::GetCombatLogIcon(SpellEffectType));
  _darkPart->SetTint(color * DarkShade);
  _fill->SetTint(color);

  // Read before the cancel, which ends the countdown it asks about. A restarted dial does not
  // raise Started, and so keeps its place in the row.
  const bool isRestart = IsCountingDown();
  _countdown.Cancel();
  _fill->SetFillAmount(1);
  _countdown =
      Tween::Value(_fill, 1, 0, spell.Duration, [this](float left) { _fill->SetFillAmount(left); });
  _countdown.OnComplete(this, &SpellEffectTimeCircle::Clean);
  if (isRestart) return;
  Host().SetActive(true);
  Started.Raise(*this);
}

void SpellEffectTimeCircle::Clean() {
  _countdown.Cancel();
  Host().SetActive(false);
  Finished.Raise(*this);
}

}  // namespace zubo
