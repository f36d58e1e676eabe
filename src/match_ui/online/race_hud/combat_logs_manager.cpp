#include "match_ui/online/race_hud/combat_logs_manager.h"

#include "app_services/assets_container.h"
#include "engine/ui/ui.h"
#include "match_ui/online/race_hud/player_position_sliders_manager.h"
#include "race/scenery/player_controller.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/spell_controller.h"

namespace zubo {
namespace {

// The racer's own colour, lightened: the dark outline and plate keep even a deep red readable.
void ShowName(ui::Label& text, const PositionHandleViewItem& handle) {
  const auto& profile = handle.PlayerController->PlayerProfile;
  text.SetText(profile ? profile->UserName : "");
  text.SetTint(Lerp(handle.SliderColor(), Color::White(), CombatLogItem::NameLightness));
}

}  // namespace

void CombatLogItem::Log(int64_t casterUserId, int64_t effectedUserId, SpellEffectType usedSpell) {
  ShowName(*VictimNameText, *PlayerPositionSlidersManager::FindHandle(effectedUserId));
  // A death names only its victim, without a gap where the caster would stand.
  KillerNameText->Host().SetActive(casterUserId != effectedUserId);
  if (casterUserId == effectedUserId) {
    KillerNameText->SetText("");
  } else {
    ShowName(*KillerNameText, *PlayerPositionSlidersManager::FindHandle(casterUserId));
  }
  SpellUsedImage->SetSprite(AssetsContainer::GetCombatLogIcon(usedSpell));
  Host().SetAsFirstSibling();
  Host().SetActive(true);
  // A line read at full speed must be legible while it is new: it fades only at the end.
  SetAlpha(1);
  Tween::Value(Host(), 1, 0, FadeSeconds, [this](float alpha) { SetAlpha(alpha); })
      .Delay(HoldSeconds)
      .OnComplete(this, &CombatLogItem::ToPool);
}

void CombatLogItem::SetAlpha(float alpha) {
  KillerNameText->SetAlpha(alpha);
  VictimNameText->SetAlpha(alpha);
  SpellUsedImage->SetAlpha(alpha);
  Plate->SetAlpha(alpha);
}

void CombatLogItem::ToPool() {
  Host().SetActive(false);
  CombatLogsManager::PooledLogItems().emplace_back(*this);
}

void CombatLogsManager::OnEnable() {
  PartyLobbyClient::PlayerDied.Subscribe(
      WhileEnabled(this),
      [this](int64_t userId, DeathReason reason) { OnPlayerDied(userId, reason); });
  SpellController::EffectedFromSpell.Subscribe(
      WhileEnabled(this), [this](int64_t casterId, SpellId spellId, int64_t effectedId, Object*) {
        OnEffectedFromSpell(casterId, spellId, effectedId);
      });
}

void CombatLogsManager::OnPlayerDied(int64_t userId, DeathReason /*reason*/) {
  AddEntry(userId, SpellId::None, userId);
}

void CombatLogsManager::OnEffectedFromSpell(int64_t casterId, SpellId spellId, int64_t effectedId) {
  AddEntry(casterId, spellId, effectedId);
}

// An entry with a name or a spell that cannot be told would only mislead.
bool CombatLogsManager::AddEntry(int64_t casterId, SpellId spellId, int64_t effectedId) {
  for (const int64_t userId : {casterId, effectedId}) {
    if (!PlayerPositionSlidersManager::FindHandle(userId)) {
      _log.Error(fmt::format("No racer {} on the position bar; skipping the log entry", userId));
      return false;
    }
  }
  SpellEffectType effect = SpellEffectType::None;
  if (spellId != SpellId::None) {
    const Spell* spell = Client::GameConfig.Spells.Find(spellId);
    if (!spell) {
      _log.Error(fmt::format("No spell {} in the configuration; skipping the log entry",
                             ToUnderlying(spellId)));
      return false;
    }
    effect = spell->EffectType;
  }
  TakeItem().Log(casterId, effectedId, effect);
  return true;
}

CombatLogItem& CombatLogsManager::TakeItem() {
  while (!_pooledLogItems.empty()) {
    const Handle<CombatLogItem> item = _pooledLogItems.front();
    _pooledLogItems.pop_front();
    if (item) return *item;
  }
  return CombatLogItem::Build(*VerticalLayouter);
}

}  // namespace zubo
