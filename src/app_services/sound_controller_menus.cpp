/*
 * Turns events of the menus, the victory panels and the game client into sounds. SubscribeMenus
 * binds the events, and the handlers decide from the arguments and from remembered selections
 * whether a sound is due. The ticket and spell pack tabs share one pair of flags that mark the
 * next selection as the tab's own, so a view has to raise SelectingByItself before that selection.
 * Running counts and currency animations have a handler to start their sound and another to stop
 * it.
 */
#include "app_services/sound_controller.h"
#include "engine/audio/audio.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "progression/rewards/hourly_reward_manager.h"
#include "server_client/game_client.h"
#include "ui/menus/banana_bar_view.h"
#include "ui/menus/campaign_map/map_scroll.h"
#include "ui/menus/campaign_map/player_avatar.h"
#include "ui/menus/items/card_pack_item.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/items/spell_shop_manager.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui/popups/offers/exclusive_offer_popup_view.h"
#include "ui/popups/offers/subscription_offer_popup_view.h"
#include "ui/store/cards/spell_pack_store_panel_view.h"
#include "ui/store/tickets/ticket_store_panel_view.h"
#include "ui/store/vip/subscription_store_panel_view.h"

namespace zubo {
namespace {

// The response type matters only for matching the event's signature, so one template serves both
// claim events; a failed claim stays silent.
template <class Response>
void ChimeOnClaim(OpResult result, const Response* /*response*/) {
  if (result == OpResult::Success) Audio::Play("Quest_RewardClaimed");
}

// The group name comes from the pack's formatted id, so each pack that can be selected needs a
// group named by this pattern.
std::string DeckSelectSound(CardPackId pack) { return fmt::format("Deck_{}Select", pack); }

// Remembers a store tab's selection, and says whether the player changed it: the first selection
// after the tab opens is the tab's own.
template <class T>
bool IsChangedByPlayer(bool& isTabsOwn, T& remembered, T chosen) {
  // The exchange stands first so that the flag is cleared on each call, even when the values are
  // equal. With the flag set, 2 remembered and 3 chosen, the result is false and 3 is remembered;
  // a second 3 is false again, and a following 1 gives true.
  const bool isChanged = !std::exchange(isTabsOwn, false) && chosen != remembered;
  remembered = chosen;
  return isChanged;
}

struct CurrencySounds {
  QenNumberType Type;
  std::string_view Rising;
  std::string_view Falling;
};

// A type without a row here has no currency sound. Banana and Crystal must keep theirs, because
// OnCurrencyAnimationFinished relies on finding them.
constexpr std::array CurrencyAnimations{
    CurrencySounds{QenNumberType::Banana, "Menu_BananaIncrease", "Menu_BananaDecrease"},
    CurrencySounds{QenNumberType::Crystal, "Menu_CrystalIncrease", "Menu_CrystalDecrease"},
    CurrencySounds{QenNumberType::Energy, "Menu_EnergyIncrease", "Menu_EnergyDecrease"},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a type such as
// Score that has no row.
const CurrencySounds* SoundsOf(QenNumberType type) {
  const auto match = std::ranges::find(CurrencyAnimations, type, &CurrencySounds::Type);
  return match == CurrencyAnimations.end() ? nullptr : &*match;
}

}  // namespace

void SoundController::SubscribeMenus() {
  BananaBarView::DangerStarted.Subscribe(this, Plays("TimeFinish"));
  BananaBarView::DangerStopped.Subscribe(this, Stops("TimeFinish"));
  PlayerAvatar::JumpStarted.Subscribe(this, Plays("Map_LevelToLevelJump"));
  MapScroll::CampaignMapEpisodeChange.Subscribe(this, Plays("Map_ScrollEffect"));

  using Victory = CampaignVictoryPanelView;
  Victory::QenNumberStarted.Subscribe(this, &SoundController::OnQenNumberStarted);
  Victory::QenNumberFinished.Subscribe(this, &SoundController::OnQenNumberFinished);
  Victory::LeveledUp.Subscribe(this, &SoundController::OnLeveledUp);
  Victory::StarReached.Subscribe(this, &SoundController::OnStarReached);
  Victory::InterruptVictoryPanelSoundEffects.Subscribe(
      this, &SoundController::OnInterruptVictoryPanelSoundEffects);
  Victory::X2ShakeStarted.Subscribe(this, &SoundController::OnShakeStarted);
  MultiplayerVictoryPanelView::RarivadoShakeStarted.Subscribe(this,
                                                              &SoundController::OnShakeStarted);

  CurrencyOverlayManager::CurrencyAnimationStarted.Subscribe(
      this, &SoundController::OnCurrencyAnimationStarted);
  CurrencyOverlayManager::CurrencyAnimationFinished.Subscribe(
      this, &SoundController::OnCurrencyAnimationFinished);
  GameClient::EquipmentEquipped.Subscribe(this, &SoundController::OnEquipmentEquipped);

  ExclusiveOfferPopupView::ShakeStarted.Subscribe(this, &SoundController::OnShakeStarted);
  SubscriptionOfferPopupView::ShakeStarted.Subscribe(this, &SoundController::OnShakeStarted);
  SubscriptionStorePanelView::ShakeStarted.Subscribe(this, &SoundController::OnShakeStarted);
  PurchaseResultOverlayManager::PurchaseSuccessOverlayOpened.Subscribe(
      this, [] { Audio::Play("Menu_PaymentSuccess"); });
  PurchaseResultOverlayManager::PurchaseFailedOverlayOpened.Subscribe(
      this, [] { Audio::Play("Menu_PaymentFailed"); });
  HourlyRewardManager::HourlyRewardReady.Subscribe(this, Plays("Menu_HourlyReward"));
  // A quest, the day's set or an achievement tier chimes once the server has granted it.
  GameClient::QuestRewardClaimed.Subscribe(this, &ChimeOnClaim<QuestRewardClaimResponse>);
  GameClient::AchievementRewardClaimed.Subscribe(this,
                                                 &ChimeOnClaim<AchievementRewardClaimResponse>);
  // True marks the next quantity selection, false the next quality selection. The conditional
  // yields the flag itself, not a copy, so the assignment sets it; the change handlers lower it
  // again.
  const auto selectingByItself = [](bool isQuantity) {
    (isQuantity ? StorePanelFirstOpenedQuantityToggle : StorePanelFirstOpenedQualityToggle) = true;
  };
  TicketStorePanelView::SelectingByItself.Subscribe(this, selectingByItself);
  TicketStorePanelView::QuantityChanged.Subscribe(this, &SoundController::OnTicketQuantityChanged);
  TicketStorePanelView::QualityChanged.Subscribe(this, &SoundController::OnTicketQualityChanged);
  SpellPackStorePanelView::SelectingByItself.Subscribe(this, selectingByItself);
  SpellPackStorePanelView::QuantityChanged.Subscribe(this,
                                                     &SoundController::OnSpellPackQuantityChanged);
  SpellPackStorePanelView::QualityChanged.Subscribe(this,
                                                    &SoundController::OnSpellPackQualityChanged);

  EquipmentsView::EquipmentSlotSelected.Subscribe(
      this, [this](EquipmentSlot slot, Object* /*content*/) { OnEquipmentSlotSelected(slot); });
  EquipmentsView::EquipmentSelected.Subscribe(
      this, [this](EquipmentItem* item) { OnEquipmentSelected(item); });
  SpellShopManager::TabClicked.Subscribe(this, [] { OnSpellShopTabClicked(); });
  SpellShopManager::SpellCardSelected.Subscribe(
      this, [](const SpellCard& card) { OnSpellCardSelected(&card); });
  SpellShopManager::CardPackSelected.Subscribe(
      this, [this](const CardPackItem& tile) { OnCardPackSelected(tile.CardPackId); });
}

void SoundController::OnQenNumberStarted(QenNumberType type) {
  switch (type) {
    case QenNumberType::DeathCount: Audio::Play("DeathCount"); break;
    case QenNumberType::Experience: Audio::Play("XpCountdown"); break;
    // The panel reports it as started at every step of its count.
    case QenNumberType::Score:
      // Calling Play at each step would start the sound over and over, so the call is skipped
      // while it is running.
      if (!Audio::IsPlaying("Score")) Audio::Play("Score");
      break;
    default: break;
  }
}

void SoundController::OnQenNumberFinished(QenNumberType type) {
  switch (type) {
    // None stands for all three counts at once: it stops them without the closing sound that a
    // finished Experience count gets.
    case QenNumberType::None:
      for (const char* group : {"Score", "XpCountdown", "DeathCount"}) Audio::Stop(group);
      break;
    case QenNumberType::DeathCount: Audio::Stop("DeathCount"); break;
    case QenNumberType::Score: Audio::Stop("Score"); break;
    case QenNumberType::Experience:
      Audio::Stop("XpCountdown");
      Audio::Play("XpCountdownEnd");
      break;
    default: break;
  }
}

// The count goes on after the fanfare, where it paused.
void SoundController::OnLeveledUp(int /*level*/) {
  Audio::PauseGroup("XpCountdown");
  Audio::Play("LevelUp");
}

void SoundController::OnStarReached(int star) {
  static constexpr std::array Stars{"LevelEndScreenFirstStar", "LevelEndScreenSecondStar",
                                    "LevelEndScreenThirdStar"};
  // Stars count from 1 and the array from 0, so star 2 plays Stars.at(1), the second entry. The
  // range test comes first because at() throws on an index out of range; a star of 0 or 4 is
  // passed over in silence.
  if (star >= 1 && star <= static_cast<int>(Stars.size())) Audio::Play(Stars.at(star - 1));
}

void SoundController::OnInterruptVictoryPanelSoundEffects() {
  Audio::StopBus("LevelEndScreen");
  Audio::StopBus("CharacterEffects");
}

// Two voices, for a fuller rattle.
void SoundController::OnShakeStarted() {
  Audio::Play("Menu_X2Shake");
  Audio::Play("Menu_X2Shake");
}

void SoundController::OnCurrencyAnimationStarted(QenNumberType type, bool isRising) {
  const CurrencySounds* sounds = SoundsOf(type);
  if (!sounds) return;
  const std::string_view group = isRising ? sounds->Rising : sounds->Falling;
  // The energy bar reports every step of its fill: its sound starts once and plays out.
  if (type == QenNumberType::Energy && Audio::IsPlaying(group)) return;
  Audio::Play(group);
}

void SoundController::OnCurrencyAnimationFinished(QenNumberType type) {
  // Energy is left out because its sound plays to its end, and a type without a row must not reach
  // the dereference below. A type added to this test needs a row in CurrencyAnimations.
  if (type != QenNumberType::Banana && type != QenNumberType::Crystal) return;
  const CurrencySounds& sounds = *SoundsOf(type);
  // The event does not say which way the amount went, so both groups are stopped.
  Audio::Stop(sounds.Rising);
  Audio::Stop(sounds.Falling);
}

void SoundController::OnEquipmentEquipped(OpResult result, EquipmentSetId /*set*/,
                                          EquipmentSlot slot, EquipmentId /*id*/) {
  if (result != OpResult::Success) return;
  // Jacket and Back share one sound. With no default branch, a compiler's switch warnings can
  // point here when a slot is added.
  switch (slot) {
    case EquipmentSlot::Helmet: Audio::Play("Items_HelmetEquipped"); break;
    case EquipmentSlot::Glasses: Audio::Play("Items_GlassesEquipped"); break;
    case EquipmentSlot::Necklace: Audio::Play("Items_NecklaceEquipped"); break;
    case EquipmentSlot::Belt: Audio::Play("Items_BeltEquipped"); break;
    case EquipmentSlot::Jacket:
    case EquipmentSlot::Back: Audio::Play("Items_JacketEquipped"); break;
  }
}

void SoundController::OnEquipmentSlotSelected(EquipmentSlot slot) {
  if (_equipmentCurrentSelectedSlot == slot) return;
  _equipmentCurrentSelectedSlot = slot;
  Audio::Play("Menu_ChangeTab");
}

void SoundController::OnEquipmentSelected(Component* item) {
  // Only addresses are compared; the remembered pointer is not followed here. A null item returns
  // before the memory changes, so a new item A, then null, then A again plays one sound in all.
  if (!item || _equipmentCurrentSelectedItem == item) return;
  _equipmentCurrentSelectedItem = item;
  Audio::Play("Menu_ChangeItem");
}

void SoundController::OnTicketQuantityChanged(uint8_t index) {
  // The call updates the flag and the remembered index even when nothing is played, so it has to
  // run on each event. The flag is shared with the spell pack tab, the index is not.
  if (IsChangedByPlayer(StorePanelFirstOpenedQuantityToggle, _ticketQuantity, index)) {
    Audio::Play("Menu_QuantityButton");
  }
}

void SoundController::OnTicketQualityChanged(LeagueId league) {
  if (IsChangedByPlayer(StorePanelFirstOpenedQualityToggle, _storeCurrentSelectedLeagueId,
                        league)) {
    Audio::Play("Menu_StoreTicket");
  }
}

// The cards fall in when the tab opens, and rise or fall with each later change of the quantity.
void SoundController::OnSpellPackQuantityChanged(uint8_t index) {
  // IsChangedByPlayer does not fit here: the tab's own first selection has a sound, and the
  // direction of a later change needs the old index.
  if (std::exchange(StorePanelFirstOpenedQuantityToggle, false)) {
    _spellPackQuantity = index;
    Audio::Play("Menu_StoreCardsFalling");
    return;
  }
  if (index == _spellPackQuantity) return;
  Audio::Play("Menu_QuantityButton");
  // The old index is compared before it is overwritten. Going from 2 to 1 plays the button and the
  // ascending cards, from 1 to 3 the button and the falling ones; another 3 has already returned
  // above.
  Audio::Play(index < _spellPackQuantity ? "Menu_StoreCardsAscending" : "Menu_StoreCardsFalling");
  _spellPackQuantity = index;
}

void SoundController::OnSpellPackQualityChanged(CardPackId pack) {
  if (IsChangedByPlayer(StorePanelFirstOpenedQualityToggle, _storeCurrentSelectedPackId, pack)) {
    Audio::Play(DeckSelectSound(pack));
  }
}

void SoundController::OnSpellShopTabClicked() {
  if (SpellPanelFirstOpenedTab) Audio::Play("Menu_ChangeTab");
}

void SoundController::OnSpellCardSelected(const Component* card) {
  if (card) Audio::Play("Menu_ChangeItem");
}

void SoundController::OnCardPackSelected(std::optional<CardPackId> pack) {
  // Returning before the exchange keeps the flag for the first selection that really names a pack.
  if (!pack) return;
  // The first pack after the flag was set is remembered in silence and lowers the flag; the packs
  // after it sound, a repeat of the same one included.
  if (std::exchange(SpellPanelFirstOpenedTab, false)) {
    _spellManagerCurrentSelectedPackId = *pack;
    return;
  }
  Audio::Play(DeckSelectSound(*pack));
}

}  // namespace zubo
