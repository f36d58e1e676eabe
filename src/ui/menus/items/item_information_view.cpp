/*
 * Draws the details of the selected equipment cell, spell card or card pack, and carries a press
 * of its button to the server and back. Selection events reach the details view, which slides the
 * field in, hands the component to the information view and has it drawn. A draw clears the texts
 * and the price, then chooses a button from the account and the game config. Requests share one
 * pattern: subscribe to a static answer event, send, and unsubscribe as soon as the answer comes.
 * Answers look up the selection afresh instead of remembering what was pressed, so they draw
 * whatever is selected when they arrive.
 */
#include "ui/menus/items/item_information_view.h"

#include "app_services/ad_controller.h"
#include "app_services/assets_container.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/motion/levitate.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "models/account/account_ledger.h"
#include "progression/equipment_controller.h"
#include "progression/not_enough_currency_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/items/card_pack_item.h"
#include "ui/menus/items/equipment_rules.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/items/spell_shop_manager.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using kit::Hue;
// Distance that the information field is lowered from its resting place when hidden: a field
// resting at y = -300 waits at y = -1300.
constexpr float FieldDrop = 1000;
// Shared by the field and the previews, so a field and a preview that start together also finish
// together.
constexpr float MoveSeconds = 0.5f;

EquipmentController& Equipments() { return *ZuBo::Instance()->EquipmentController; }
// One shared set of parameters for the translations: a value stays until it is overwritten, so
// each text that uses one must have it set just before Translate is called.
LocalizationParameters& Parameters() { return *ZuBo::Instance()->LocalizationParameters; }

// None gives an empty sprite. The equipment field tests for None before it asks, and then leaves
// the currency image hidden.
Sprite IconFor(PriceIcon icon) {
  switch (icon) {
    case PriceIcon::Banana: return AssetsContainer::SoftCurrencyIcon();
    case PriceIcon::Crystal: return AssetsContainer::HardCurrencyIcon();
    case PriceIcon::Score: return AssetsContainer::ScoreIcon();
    case PriceIcon::WatchAds: return AssetsContainer::WatchAdsIcon();
    case PriceIcon::None: break;
  }
  return {};
}

// Affects only the price that is displayed; the purchase request is the same whether or not the
// pack is free.
bool IsFreeFirstPack(CardPackId pack) {
  return Client::Ledger().IsFirstFreeCardPack(pack, Client::MinPvPLevelGM());
}

}  // namespace

// ---- The information field.

void ItemInformationView::OnCreate() {
  // Subscribed at creation, not on enabling, and the canvas is looked up each time the event is
  // raised, because it may not exist yet or any more.
  PackAnimationCanvasManager::CanvasCloseRequested.Subscribe(this, [] {
    if (const auto& canvas = ZuBo::Instance()->UiController->PackAnimationCanvasManager)
      canvas->Host().SetActive(false);
  });
}

// Besides subscribing, it draws the field again, since VIP state, currency or ownership may have
// changed while the view was disabled. With nothing selected yet the refresh does nothing.
void ItemInformationView::OnEnable() {
  SpellShopManager::DeselectAllClicked.Subscribe(WhileEnabled(this),
                                                 &ItemInformationView::OnDeselectAllClicked);
  GameClient::VipStateChanged.Subscribe(WhileEnabled(this),
                                        &ItemInformationView::OnVipStateChanged);
  Nav::Popup()->Closed.Subscribe(WhileEnabled(this), &ItemInformationView::OnPopupClosed);
  RefreshInformationField();
}

void ItemInformationView::OnVipStateChanged(bool /*isVip*/) { RefreshInformationField(); }

// Only the store popup can lead to a redraw here; closing any other popup leaves the field as it
// is.
void ItemInformationView::OnPopupClosed(ContentType type) {
  if (type == ContentType::StorePopup) RefreshInformationField();
}

// Shows the state of an emptied deck without consulting the account: the count is written as 0,
// and the button offers to select a card. The selected item itself is not changed.
void ItemInformationView::OnDeselectAllClicked() {
  SetActionButton("Items/SpellShop/SelectCard", &ItemInformationView::OnAddToDeckClicked,
                  Hue::Green, false);
  Parameters().Set("CardLimit", Client::GameConfig.MaximumSpellDeckSize);
  Parameters().Set("CardsInDeck", "0");
  SetFieldText(*_description, Localization::Translate("Items/SpellShop/CardsInDeck", Parameters()));
}

// Returns true only when the selection really changes, which lets callers skip a needless redraw.
// Null is refused as well, so the previous selection stays in place and cannot be cleared through
// this method.
bool ItemInformationView::SetSelectedItem(Component* component) {
  if (!component || _selectedItem.Get() == component) {
    _log.Debug("Same Item Selected");
    return false;
  }
  _selectedItem = component;
  return true;
}

// Finds the type of the selection by trying the casts in turn, and draws with the overload that
// fits. It reads the account anew, so it serves after any event that may have changed what the
// field should say.
void ItemInformationView::RefreshInformationField() {
  if (!_selectedItem) return;
  if (auto* cell = GetSelectedItem<EquipmentItem>()) return UpdateInformationField(cell, false);
  if (auto* card = GetSelectedItem<SpellCard>()) return UpdateInformationField(card);
  if (auto* pack = GetSelectedItem<CardPackItem>()) UpdateInformationField(pack);
}

// The action button is not touched here, so every draw that needs another button has to set it
// itself. The tint goes back to white because a price in ads colours the same image that later
// shows other currencies.
void ItemInformationView::ResetInformationField() {
  const std::string empty = Localization::Translate("Empty");
  _title->SetText(empty);
  SetFieldText(*_objectType, empty);
  SetFieldText(*_description, empty);
  _priceAmountText->SetText("");
  _priceField->SetActive(false);
  _priceCurrencyImage->Host().SetActive(false);
  _priceCurrencyImage->SetTint(Color::White());
}

void ItemInformationView::SetFieldText(ui::Label& label, const std::string& text) {
  label.SetText(text);
  // Two kinds of blank hide the label: an empty string, and the translation of the term "Empty",
  // which is what the reset writes. The comparison is made in the current language, so both sides
  // must come from Translate.
  label.Host().SetActive(!text.empty() && text != Localization::Translate("Empty"));
}

// The one place that ties the button to an action. Earlier handlers are removed first, otherwise a
// button that went from Buy to Equip would run both on one press. A disabled button gets no
// handler at all, so callers may pass a null action along with isDisabled.
void ItemInformationView::SetActionButton(std::string_view term,
                                          void (ItemInformationView::*action)(), Hue hue,
                                          bool isDisabled) {
  _actionButton->Caption->SetText(Localization::Translate(term));
  _actionButton->Clicked.UnsubscribeAll(this);
  _action = isDisabled ? nullptr : action;
  // The lambda reads the action at the time of the press, not of the subscription, so the member
  // must stay set as long as this handler is subscribed.
  if (_action) _actionButton->Clicked.Subscribe(this, [this] { (this->*_action)(); });
  _actionButton->SetHue(hue);
  _actionButton->Host().SetActive(true);
  // Forced, so that the interactable state is written even if the button already reports the
  // wanted value.
  SetActionButtonState(!isDisabled, true);
}

void ItemInformationView::SetActionButtonState(bool isAvailable, bool force) {
  if (!force && _actionButton->IsInteractable() == isAvailable) return;
  _actionButton->SetInteractable(isAvailable);
}

// With updateWithSelectedItem the argument is ignored and the current selection is drawn; if that
// is not an equipment cell, the field stays as it was.
void ItemInformationView::UpdateInformationField(EquipmentItem* given,
                                                 bool updateWithSelectedItem) {
  EquipmentItem* cell = updateWithSelectedItem ? GetSelectedItem<EquipmentItem>() : given;
  if (!cell) return;
  ResetInformationField();
  const auto& worn = Client::PlayerProfile.CharacterCustomization.ActiveEquipments;
  // The bare cell has no record in the config, so it must be dealt with before the lookup below,
  // which would report it as an error. Its button depends on the slot: with nothing worn there it
  // is disabled, otherwise it offers to take the item off.
  if (cell->IsUnequipEntry()) {
    if (worn.ValueOr(cell->EquipmentSlot, EquipmentSetId::None) == EquipmentSetId::None) {
      _title->SetText(Localization::Translate("Items/Equipments/InformUnequipped"));
      SetActionButton("Items/Equipments/InformUnequipped", nullptr, Hue::Blue, true);
    } else {
      _title->SetText(Localization::Translate("Items/Equipments/AskUnequip"));
      SetActionButton("Items/Equipments/ButtonUnequip",
                      &ItemInformationView::OnUnequipEquipmentButtonClick, Hue::Blue, false);
    }
    return;
  }
  const Equipment* item = Client::GameConfig.Equipments.Find(cell->EquipmentId);
  if (!item) return _log.Error("Item is null, information window couldn't updated.");

  _title->SetText(Localization::Translate(fmt::format("Equipments/{}", item->Id)));
  SetFieldText(*_objectType,
               Localization::Translate(fmt::format("Items/Equipments/Slots/{}", item->Slot)));
  switch (Equipments().EquipmentStatus(cell->EquipmentSlot, cell->EquipmentId)) {
    case EquipmentItemStatus::NotBought:
      // A provisional button: it stands for an ordinary price, while the VIP, level and ad cases
      // further down replace it.
      SetActionButton("Items/Equipments/ButtonBuy", &ItemInformationView::OnBuyEquipmentButtonClick,
                      Hue::Green, false);
      break;
    case EquipmentItemStatus::Bought:
      // The price field doubles as a status line here. The reset has hidden the currency image, so
      // only the word for an owned item is seen, without an icon.
      _priceAmountText->SetText(Localization::Translate("Items/Equipments/Owned"));
      SetActionButton("Items/Equipments/ButtonEquip",
                      &ItemInformationView::OnEquipEquipmentButtonClick, Hue::Blue, false);
      _priceField->SetActive(true);
      return;
    case EquipmentItemStatus::Equipped:
      _priceAmountText->SetText(Localization::Translate("Items/Equipments/Equipped"));
      // Nothing can be done with an item already worn, so the button is hidden; the next
      // SetActionButton call shows it again.
      _actionButton->Host().SetActive(false);
      _priceField->SetActive(true);
      return;
    case EquipmentItemStatus::Unavailable: _log.Error("Unavailable item?"); break;
  }

  // Everything about the player that the sale decision depends on is gathered here, so
  // ForSaleField works from its two arguments and this view only turns the result into texts and
  // buttons.
  const Shopper shopper{.Level = Client::PlayerProfile.Level,
                        .IsVip = Client::PlayerProfile.IsVip,
                        .WatchedAds = Client::AccountInfo.Resource.Currency.WatchAd};
  const InformationField field = ForSaleField(*item, shopper);
  if (field.Action == ItemAction::Vip) {
    return SetActionButton("Items/Equipments/ButtonVip", &ItemInformationView::OnVipButtonClick,
                           Hue::Purple, false);
  }
  if (field.Action == ItemAction::LevelLocked) {
    SetActionButton("Items/Equipments/ButtonBuy", nullptr, Hue::Grey, true);
    Parameters().Set("LevelReq", item->LevelRequirement);
    // SetActionButton has just written the Buy caption, so the level text must come after it.
    // LevelReq has to be set before translating, or the text would carry the level of an earlier
    // item.
    _actionButton->Caption->SetText(
        Localization::Translate("Items/Equipments/LevelRequired", Parameters()));
    return;
  }
  _priceField->SetActive(true);
  if (field.Price.Icon != PriceIcon::None) {
    _priceCurrencyImage->Host().SetActive(true);
    _priceCurrencyImage->SetSprite(IconFor(field.Price.Icon));
  }
  if (!field.Price.Text.empty()) _priceAmountText->SetText(field.Price.Text);
  if (field.Price.Icon == PriceIcon::WatchAds) {
    _priceCurrencyImage->SetTint(AssetsContainer::WatchAdsColor);
    // A price in ads leads to one of two buttons: a video to watch if the decision asks for one,
    // otherwise the normal purchase.
    if (field.Action == ItemAction::WatchAd) {
      SetActionButton("Items/Equipments/ButtonWatchAd", &ItemInformationView::OnWatchAdButtonClick,
                      Hue::Gold, false);
    } else {
      SetActionButton("Items/Equipments/ButtonBuy", &ItemInformationView::OnBuyEquipmentButtonClick,
                      Hue::Green, false);
    }
    return;
  }
  SetFieldText(*_description, Localization::Translate(fmt::format("Equipments/{}_Desc", item->Id)));
}

void ItemInformationView::UpdateInformationField(SpellCard* card) {
  if (!card) return;
  ResetInformationField();
  const Spell* spell = Client::GameConfig.Spells.Find(card->Id);
  _title->SetText(Localization::Translate(fmt::format("SpellCards/{}", card->Id)));
  // Without a config record the rarity line stays hidden, as the reset left it, but the title and
  // the deck count are still drawn.
  if (spell) {
    SetFieldText(*_objectType, Localization::Translate(fmt::format("Rarity/{}", spell->Rarity)));
  }
  const auto& deck = Client::AccountInfo.SpellDeck;
  const uint8_t limit = Client::GameConfig.MaximumSpellDeckSize;
  Parameters().Set("CardLimit", limit);
  Parameters().Set("CardsInDeck", static_cast<int64_t>(deck.size()));
  SetFieldText(*_description, Localization::Translate("Items/SpellShop/CardsInDeck", Parameters()));
  // Membership is tested before the limit, so a card in a full deck can still be taken out.
  if (std::ranges::count(deck, card->Id) != 0) {
    SetActionButton("Items/SpellShop/DeselectCard", &ItemInformationView::OnDiscardFromDeckClicked,
                    Hue::Gold, false);
  } else {
    // A full deck disables the button: with a limit of 8, a deck of 7 still accepts a card and a
    // deck of 8 does not.
    SetActionButton("Items/SpellShop/SelectCard", &ItemInformationView::OnAddToDeckClicked,
                    Hue::Green, deck.size() >= limit);
  }
}

void ItemInformationView::UpdateInformationField(CardPackItem* tile) {
  if (!tile) return;
  ResetInformationField();
  const CardPackId id = tile->CardPackId;
  _title->SetText(Localization::Translate(fmt::format("Packs/{}_Title", id)));
  SetFieldText(*_objectType, Localization::Translate(fmt::format("Packs/{}_Type", id)));
  SetFieldText(*_description, Localization::Translate(fmt::format("Packs/{}_Desc", id)));
  _priceCurrencyImage->Host().SetActive(true);
  // A pack missing from the account counts as none owned.
  const uint16_t owned = Client::AccountInfo.CardPacks.ValueOr(id, 0);
  const CardPack* pack = Client::GameConfig.CardPacks.Find(id);
  if (!pack) return;
  // The level is checked before ownership, so even an owned pack shows the requirement while the
  // level is too low. With a requirement of 5, level 4 is locked and level 5 passes.
  if (Client::PlayerProfile.Level < pack->LevelRequirement) {
    SetActionButton("Items/SpellShop/Packs/Buy", nullptr, Hue::Grey, true);
    Parameters().Set("LevelReq", pack->LevelRequirement);
    _actionButton->Caption->SetText(
        Localization::Translate("Items/Equipments/LevelRequired", Parameters()));
    _priceField->SetActive(false);
    return;
  }
  // An owned pack is opened rather than bought again. Returning here leaves the price field
  // hidden, as the reset put it.
  if (owned > 0) {
    return SetActionButton("Items/SpellShop/Packs/Open",
                           &ItemInformationView::OnOpenCardPackClicked, Hue::Green, false);
  }
  _priceField->SetActive(true);
  // The first non-zero part of the price wins, in the order soft, hard, ads: a pack with 500 soft
  // and 20 hard would show 500 with the soft icon.
  if (pack->Price.Soft != 0) {
    _priceAmountText->SetText(IsFreeFirstPack(id) ? "0" : std::to_string(pack->Price.Soft));
    _priceCurrencyImage->SetSprite(AssetsContainer::SoftCurrencyIcon());
  } else if (pack->Price.Hard != 0) {
    _priceAmountText->SetText(std::to_string(pack->Price.Hard));
    _priceCurrencyImage->SetSprite(AssetsContainer::HardCurrencyIcon());
  } else if (pack->Price.WatchAd != 0) {
    return _log.Debug("Ads Not Implemented for decks yet!");
  }
  SetActionButton("Items/SpellShop/Packs/Buy", &ItemInformationView::OnBuyCardPackClicked,
                  Hue::Green, false);
}

// ---- Equipment actions.

void ItemInformationView::OnBuyEquipmentButtonClick() {
  EquipmentItem* cell = GetSelectedItem<EquipmentItem>();
  if (!cell) return _log.Error("Clicked Equipment is NULL!");
  const Equipment* item = Client::GameConfig.Equipments.Find(cell->EquipmentId);
  // Money is checked on the client first, so a purchase that cannot be paid for opens the currency
  // popup and sends no request.
  if (!Equipments().IsMoneySufficent(cell->EquipmentId)) {
    if (item) {
      ZuBo::Instance()->NotEnoughCurrencyController->ShowNotEnoughPopup(item->Price, {}, false,
                                                                        true);
    }
    return;
  }
  if (Equipments().IsItemBought(cell->EquipmentId)) {
    return _log.Error("User tried to buy an item that already bought.");
  }
  // Subscribing comes before the request, so that an answer raised during the call itself would
  // still be caught.
  GameClient::EquipmentBought.Subscribe(this, &ItemInformationView::OnEquipmentBought);
  Client::Game()->BuyEquipment(cell->EquipmentId);
  // The cell loses its price and the button goes dead until the answer, which keeps a second press
  // from sending a second purchase.
  cell->PriceParent->SetActive(false);
  SetActionButtonState(false, false);
}

// Only a sale goes on to the equip; a refusal puts back the price and the button it took away.
void ItemInformationView::OnEquipmentBought(OpResult result, EquipmentId /*id*/) {
  GameClient::EquipmentBought.Unsubscribe(this, &ItemInformationView::OnEquipmentBought);
  if (result != OpResult::Success) return RestoreRefusedCell();
  // The equip answer must be subscribed to before the event is raised, since a subscriber may act
  // on it at once. No equip request is sent from here; that is left to the event's subscribers.
  GameClient::EquipmentEquipped.Subscribe(this, &ItemInformationView::OnEquipmentEquipped);
  EquippedEquipmentsChanged.Raise();
}

// Setting the data again rebuilds the cell whose price was hidden by the press, and the refresh
// then sets the button anew, enabled or not as the account demands. If the selection is no longer
// an equipment cell, only the field is redrawn.
void ItemInformationView::RestoreRefusedCell() {
  if (EquipmentItem* cell = GetSelectedItem<EquipmentItem>()) {
    if (const Equipment* item = Client::GameConfig.Equipments.Find(cell->EquipmentId)) {
      cell->SetData(item);
    }
  }
  RefreshInformationField();
}

// Like the end of a purchase, this raises the event instead of sending a request. The field is
// redrawn at once and again when a successful answer arrives.
void ItemInformationView::OnEquipEquipmentButtonClick() {
  EquipmentItem* cell = GetSelectedItem<EquipmentItem>();
  if (!cell) return _log.Error("Clicked Equipment is NULL!");
  if (!Equipments().IsItemBought(cell->EquipmentId)) return;
  GameClient::EquipmentEquipped.Subscribe(this, &ItemInformationView::OnEquipmentEquipped);
  if (Client::GameConfig.Equipments.Contains(cell->EquipmentId)) {
    EquippedEquipmentsChanged.Raise();
    RefreshInformationField();
  }
}

void ItemInformationView::OnUnequipEquipmentButtonClick() {
  GameClient::EquipmentEquipped.Subscribe(this, &ItemInformationView::OnEquipmentEquipped);
  EquippedEquipmentsChanged.Raise();
}

void ItemInformationView::OnEquipmentEquipped(OpResult result, EquipmentSetId /*set*/,
                                              EquipmentSlot /*slot*/, EquipmentId /*id*/) {
  GameClient::EquipmentEquipped.Unsubscribe(this, &ItemInformationView::OnEquipmentEquipped);
  // On success the status has changed, so the redraw replaces the Equip button with the worn
  // state, or the offer to take off with the bare one.
  if (result == OpResult::Success) RefreshInformationField();
}

// Without an ad controller the result handler is called directly with NotAvailable, so the player
// gets the same retry button as after a failed video.
void ItemInformationView::OnWatchAdButtonClick() {
  SetActionButtonState(false, false);
  AdController* ads = AdController::Instance();
  if (!ads) return RewardedVideoFinished(TollikAds::AdUserResult::NotAvailable);
  AdController::RewardedVideoFinished.Subscribe(this, &ItemInformationView::RewardedVideoFinished);
  ads->ShowRewardedVideo(AdReason::WatchAd);
}

// Three outcomes: no video or an error offers another try through the same click handler; a
// watched video keeps the button disabled until the server's answer; anything else, such as a
// video left early, just enables the button again.
void ItemInformationView::RewardedVideoFinished(TollikAds::AdUserResult result) {
  using enum TollikAds::AdUserResult;
  _log.Info(fmt::format("!!! RewardedVideoFinished: {}", result));
  AdController::RewardedVideoFinished.Unsubscribe(this,
                                                  &ItemInformationView::RewardedVideoFinished);
  if (result == NotAvailable || result == Error) {
    SetActionButton("Items/Equipments/ButtonTryAgain", &ItemInformationView::OnWatchAdButtonClick,
                    Hue::Gold, false);
  } else if (result == Watched) {
    GameClient::WatchedAd.Subscribe(this, &ItemInformationView::OnWatchedAd);
  } else {
    SetActionButtonState(true, false);
  }
}

// The result is not looked at; the field is drawn from the account instead. If the connection is
// down at this moment, the redraw waits until the client has authenticated again.
void ItemInformationView::OnWatchedAd(OpResult /*result*/, AdReason /*reason*/,
                                      const Reward* /*reward*/) {
  GameClient::WatchedAd.Unsubscribe(this, &ItemInformationView::OnWatchedAd);
  SetActionButtonState(true, false);
  if (Client::Game()->ConnectionStatus() != ConnectionStatus::Disconnected) {
    RefreshInformationField();
    return;
  }
  _log.Debug("Client has connection error, Wait for authentication");
  GameClient::Authenticated.Subscribe(this, &ItemInformationView::OnAuthenticated);
}

void ItemInformationView::OnAuthenticated(bool isAuthenticated) {
  // A failed attempt keeps the subscription, so the redraw still happens on a later success.
  if (!isAuthenticated) return;
  GameClient::Authenticated.Unsubscribe(this, &ItemInformationView::OnAuthenticated);
  _log.Debug("Client has authenticated, update information field!");
  RefreshInformationField();
}

// Nothing is drawn here: the redraw comes from the VIP event or from the store popup closing.
void ItemInformationView::OnVipButtonClick() {
  Nav::Popup()->Register(StorePopupParams(StoreTab::Vip, LeagueId::Amateur, NavigationType::Queue));
}

// ---- Spell deck and packs.

void ItemInformationView::OnAddToDeckClicked() {
  if (!GetSelectedItem<SpellCard>()) return;
  // Disabled until the answer, so that quick presses do not insert the same card twice.
  SetActionButtonState(false, false);
  GameClient::SpellInsertedToDeck.Subscribe(this, &ItemInformationView::OnSpellAddedToDeck);
  Client::Game()->InsertToSpellDeck(GetSelectedItem<SpellCard>()->Id);
}

void ItemInformationView::OnSpellAddedToDeck(OpResult result, SpellId spell) {
  GameClient::SpellInsertedToDeck.Unsubscribe(this, &ItemInformationView::OnSpellAddedToDeck);
  SpellCard* card = GetSelectedItem<SpellCard>();
  if (result != OpResult::Success) {
    _log.Error(fmt::format("{} could not be added to the deck!", spell));
  } else if (card) {
    // The card gets its mark first, then the redraw turns the button into the one for removal.
    // After a refusal neither happens, and only the last line gives the button back.
    _spellShopManager->MarkCardAsInDeck(*card);
    UpdateInformationField(card);
  }
  SetActionButtonState(true, false);
}

void ItemInformationView::OnDiscardFromDeckClicked() {
  SpellCard* card = GetSelectedItem<SpellCard>();
  if (!card) return;
  SetActionButtonState(false, false);
  UpdateInformationField(card);
  GameClient::SpellRemovedFromDeck.Subscribe(this, &ItemInformationView::OnSpellRemovedFromDeck);
  Client::Game()->RemoveFromSpellDeck(card->Id);
}

// Mirrors the insertion: on success the mark is taken off and the field offers to select the card
// again, while a refusal is logged and leaves the card marked.
void ItemInformationView::OnSpellRemovedFromDeck(OpResult result, SpellId spell) {
  GameClient::SpellRemovedFromDeck.Unsubscribe(this, &ItemInformationView::OnSpellRemovedFromDeck);
  SpellCard* card = GetSelectedItem<SpellCard>();
  if (result != OpResult::Success) {
    _log.Error(fmt::format("{} could not be removed from the deck!", spell));
  } else if (card) {
    _spellShopManager->UnMarkCardAsInDeck(*card);
    UpdateInformationField(card);
  }
  SetActionButtonState(true, false);
}

void ItemInformationView::OnBuyCardPackClicked() {
  CardPackItem* tile = GetSelectedItem<CardPackItem>();
  if (!tile) return;
  SetActionButtonState(false, false);
  GameClient::CardPackBought.Subscribe(this, &ItemInformationView::OnCardPackBought);
  Client::Game()->BuyCardPack(tile->CardPackId);
}

void ItemInformationView::OnCardPackBought(OpResult result, CardPackId pack) {
  GameClient::CardPackBought.Unsubscribe(this, &ItemInformationView::OnCardPackBought);
  // A shortage is told apart from other refusals because it has its own popup, filled with the
  // price from the config. The button is enabled again so that the player can retry after getting
  // more currency.
  if (result == OpResult::NotEnoughResource) {
    const CardPack* record = Client::GameConfig.CardPacks.Find(pack);
    if (record && record->Price.WatchAd != 0) {
      _log.Debug("Ads Not Implemented for decs yet!");
    } else if (record) {
      ZuBo::Instance()->NotEnoughCurrencyController->ShowNotEnoughPopup(record->Price, {}, false,
                                                                        true);
    }
    _log.Error("DeckBought Failed");
    return SetActionButtonState(true, false);
  }
  // Any other refusal (a level too low, say) would leave the button dead until another selection;
  // the field is drawn again from the account as it stands.
  if (result != OpResult::Success) return RefreshInformationField();
  // A bought pack is opened straight away. The button stays disabled through both requests, and it
  // is the answer to the opening that frees it.
  GameClient::CardPackOpened.Subscribe(this, &ItemInformationView::OnCardPackOpened);
  Client::Game()->OpenCardPack(pack);
}

void ItemInformationView::OnOpenCardPackClicked() {
  CardPackItem* tile = GetSelectedItem<CardPackItem>();
  if (!tile) return;
  SetActionButtonState(false, false);
  GameClient::CardPackOpened.Subscribe(this, &ItemInformationView::OnCardPackOpened);
  Client::Game()->OpenCardPack(tile->CardPackId);
}

// Both routes end here, an owned pack and one just bought. The redraw comes first so that the
// owned count is current, then listeners get the spells, and last the canvas, if there is one,
// prepares its cards before the animation shows them.
void ItemInformationView::OnCardPackOpened(OpResult result, CardPackId pack,
                                           const std::vector<SpellId>& spells) {
  GameClient::CardPackOpened.Unsubscribe(this, &ItemInformationView::OnCardPackOpened);
  if (result == OpResult::Success) {
    if (auto* tile = GetSelectedItem<CardPackItem>()) UpdateInformationField(tile);
    CardPackSuccesfullyOpened.Raise(pack, spells);
    if (const auto& canvas = ZuBo::Instance()->UiController->PackAnimationCanvasManager) {
      canvas->PrepareCards(spells);
      canvas->ShowDeckAnimation(pack);
    }
  }
  SetActionButtonState(true, false);
}

// ---- The details area.

void ItemDetailsView::OnCreate() {
  // The resting places are read from the layout before anything moves. If the field were lowered
  // first, its lowered position would be saved as the place to return to.
  _equipmentPreviewY = _equipmentPreview->LocalPosition().y;
  _spellPreviewY = _spellPreview->LocalPosition().y;
  Object& field = _informationView->Host();
  _informationFieldLastPosition = field.LocalPosition();
  field.SetLocalPosition(_informationFieldLastPosition - Vec2(0, FieldDrop));
  field.SetActive(false);
  EquipmentsView::EquipmentSelected.Subscribe(this, &ItemDetailsView::OnEquipmentSelected);
  SpellShopManager::SpellCardSelected.Subscribe(this, &ItemDetailsView::OnSpellCardSelected);
  SpellShopManager::CardPackSelected.Subscribe(this, &ItemDetailsView::OnCardPackSelected);
  GameClient::EquipmentEquipped.Subscribe(this, &ItemDetailsView::OnEquipmentEquipped);
}

void ItemDetailsView::SetInformationFieldState(bool isAvailable) {
  // A repeated request for the state already being moved to lets the running move finish instead
  // of restarting it. The opposite request passes, and turns the field round from wherever it is.
  if (isAvailable == _isFieldShown && _informationFieldMoveLtDescr.IsRunning()) return;
  _isFieldShown = isAvailable;
  // The old move has to go before a new one starts, or two would pull the field in different
  // directions.
  _informationFieldMoveLtDescr.Cancel();
  Object& field = _informationView->Host();
  if (isAvailable) {
    field.SetActive(true);
    _informationFieldMoveLtDescr =
        Tween::MoveLocal(field, _informationFieldLastPosition, MoveSeconds).Ease(Ease::OutBack);
    return;
  }
  _informationFieldMoveLtDescr =
      Tween::MoveLocal(field, _informationFieldLastPosition - Vec2(0, FieldDrop), MoveSeconds)
          .Ease(Ease::InBack)
          .OnComplete(&field, [&field] { field.SetActive(false); });
}

// The preview bobs only once it has come to rest, so that it rises to its resting place exactly.
void ItemDetailsView::Rise(Object& preview, float restingY, bool showsField) {
  const Handle<Levitate> bobbing = preview.Find<Levitate>();
  if (bobbing) bobbing->SetEnabled(false);
  // Only y is set to the starting point; x stays as the layout has it. A preview resting at y = 40
  // climbs from -955 to 40, a way of 995 units.
  preview.SetLocalPosition({preview.LocalPosition().x, PreviewOutOfScreenY});
  preview.SetActive(true);
  Audio::Play("Menu_InventoryFloatingRock");
  Tween::MoveLocalY(preview, restingY, MoveSeconds)
      .Ease(Ease::InOutBack)
      .OnComplete(this, [this, bobbing, showsField] {
        if (bobbing) bobbing->SetEnabled(true);
        // The field waits until the preview has arrived, and only if the caller asked for it.
        if (showsField) SetInformationFieldState(true);
      });
}

// The field starts to leave at the same time as the preview, and the preview is deactivated only
// once it is out of view.
void ItemDetailsView::Sink(Object& preview) {
  SetInformationFieldState(false);
  Tween::MoveLocalY(preview, PreviewOutOfScreenY, MoveSeconds)
      .Ease(Ease::InOutBack)
      .OnComplete(&preview, [&preview] { preview.SetActive(false); });
}

// Passes false because for equipment the field is brought in by the selection of a cell, not by
// the preview's arrival.
void ItemDetailsView::ShowCharacterPreview() {
  Rise(*_equipmentPreview, _equipmentPreviewY, false);
}
void ItemDetailsView::HideEquipmentsPreview() { Sink(*_equipmentPreview); }
void ItemDetailsView::ShowSpellsPreview() { Rise(*_spellPreview, _spellPreviewY, true); }
void ItemDetailsView::HideSpellsPreview() { Sink(*_spellPreview); }

// The field is hidden in two cases: no cell at all, or the bare cell of a slot that wears nothing,
// where there is nothing to take off. Otherwise it is shown, and drawn even if the same cell was
// selected before.
void ItemDetailsView::OnEquipmentSelected(EquipmentItem* cell) {
  const auto& worn = Client::PlayerProfile.CharacterCustomization.ActiveEquipments;
  if (cell && cell->IsUnequipEntry() &&
      worn.ValueOr(cell->EquipmentSlot, EquipmentSetId::None) == EquipmentSetId::None) {
    return SetInformationFieldState(false);
  }
  SetInformationFieldState(cell != nullptr);
  if (!cell) return;
  _informationView->SetSelectedItem(cell);
  _informationView->UpdateInformationField(cell, false);
}

void ItemDetailsView::OnSpellCardSelected(SpellCard& card) {
  // The field is shown before the check for a repeated selection, so choosing the same card again
  // brings back a hidden field without redrawing it.
  SetInformationFieldState(true);
  if (!_informationView->SetSelectedItem(&card)) return;
  // The card and the pack share the preview area, so one is switched off before the other is
  // switched on.
  _previewingPack->Host().SetActive(false);
  _previewingSpellCard->Host().SetActive(true);
  _previewingSpellCard->SetInfo(card.Info());
  _informationView->UpdateInformationField(&card);
}

void ItemDetailsView::OnCardPackSelected(CardPackItem& tile) {
  _log.Warning(fmt::format("CARD PACK SELECTED: {}", tile.CardPackId));
  SetInformationFieldState(true);
  if (!_informationView->SetSelectedItem(&tile)) return;
  _previewingSpellCard->Host().SetActive(false);
  _previewingPack->Host().SetActive(true);
  _previewingPack->SetPackItemInfo(tile);
  _informationView->UpdateInformationField(&tile);
}

// A refusal redraws the field from the account. On success the id tells the cases apart: None
// means that the slot was emptied, so the field is hidden, while any other id leaves it on screen.
void ItemDetailsView::OnEquipmentEquipped(OpResult result, EquipmentSetId /*set*/,
                                          EquipmentSlot /*slot*/, EquipmentId id) {
  // The grid redraws its cells from the account itself.
  if (result != OpResult::Success) return _informationView->RefreshInformationField();
  if (id == EquipmentId::None) SetInformationFieldState(false);
}

}  // namespace zubo
