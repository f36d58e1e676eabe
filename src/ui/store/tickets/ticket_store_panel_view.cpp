/*
 * Sells league tickets: a chosen league and a chosen quantity together name one store product.
 * When the page is enabled it locks the leagues outside the player's level, then selects a league
 * and after that the first quantity. Choosing a league recolours the page and gives each quantity
 * key its product and price; choosing a quantity records the toggle that BuyTicketClicked reads.
 * The buy button is disabled while a request is out and enabled again by the server's answer or
 * the next time the page is enabled.
 */
#include "ui/store/tickets/ticket_store_panel_view.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/complex_toggle_behaviour.h"
#include "ui/store/pack_quantity_toggle_item.h"
#include "ui/store/store_buy_rule.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/complex_buy_button.h"
#include "ui_framework/widgets/qen_toggle_group.h"

namespace zubo {
namespace {

constexpr float FrameSeconds = 0.4f;

std::optional<size_t> IndexOf(LeagueId league) {
  const auto& ids = TicketStorePanelView::LeagueIds;
  const auto found = std::ranges::find(ids, league);
  if (found == ids.end()) return std::nullopt;
  return static_cast<size_t>(found - ids.begin());
}

}  // namespace

// Relies on StoreProductType listing three consecutive values per league, in LeagueIds order, from
// AmateurPack5 on. The league at position 2 with index 1 gives AmateurPack5 + 3 * 2 + 1, the
// eighth value of the run. A league that is not in LeagueIds counts as the first.
StoreProductType TicketStorePanelView::TicketTypeOf(LeagueId league, int index) {
  const size_t position = IndexOf(league).value_or(0);
  const int base =
      static_cast<int>(StoreProductType::AmateurPack5) + 3 * static_cast<int>(position);
  return static_cast<StoreProductType>(base + index);
}

bool TicketStorePanelView::IsUnlocked(const League& league, uint8_t playerLevel) {
  // Both limits are inclusive: a league for levels 5 to 10 admits 5 and 10 but not 11.
  return league.IsAvailable && league.MinLevelRequirement <= playerLevel &&
         playerLevel <= league.MaxLevelRequirement;
}

// Moves one league up when the player has outgrown the selected one: at level 11, a league that
// ends at 10 gives way to the next in LeagueIds. The selection stays as it is when the league is
// unknown, not listed or the last.
LeagueId TicketStorePanelView::Preselected(LeagueId selected, uint8_t playerLevel) {
  const League* league = Client::GameConfig.Leagues.Find(selected);
  const std::optional<size_t> index = IndexOf(selected);
  if (!league || !index || league->MaxLevelRequirement >= playerLevel) return selected;
  return *index + 1 < LeagueIds.size() ? LeagueIds[*index + 1] : selected;
}

void TicketStorePanelView::OnCreate() {
  // Collected once, in the order of the keys. Toggle indices are later used on this list, so the
  // two orders must agree.
  for (PackQuantityToggleItem* item :
       _packQuantityToggleGroup->Host().FindAllInChildren<PackQuantityToggleItem>(Search::All)) {
    _toggledProductList.emplace_back(*item);
  }
}

void TicketStorePanelView::OnEnable() {
  // The handlers are in place before the delayed selections below, so the changes those cause fill
  // in the page.
  _packQuantityToggleGroup->OnChange.Subscribe(
      WhileEnabled(this), &TicketStorePanelView::PackQuantityToggleGroupOnChange);
  _leagueToggleGroup->OnChange.Subscribe(WhileEnabled(this),
                                         &TicketStorePanelView::LeagueToggleGroupOnOnChange);
  // A second tap before the server has answered buys nothing more.
  GameClient::StoreProductBought.Subscribe(
      WhileEnabled(this),
      [this](OpResult, const StoreProduct*) { _buyButtonComponent->SetInteractable(true); });
  // An answer that came while the page was disabled was not heard, so the button is enabled afresh
  // here.
  _buyButtonComponent->SetInteractable(true);
  SelectingByItself.Raise(false);
  SelectingByItself.Raise(true);
  CoroutineController::DoAfterFixedUpdate(WhileEnabled(this), [this] {
    ShowLeagueLocks();
    SelectedLeague = Preselected(SelectedLeague, Client::PlayerProfile.Level);
    // The league goes first, as its change gives the quantity keys their products; the first
    // quantity follows one fixed update later. Both steps are tied to the page staying enabled.
    _leagueToggleGroup->SelectToggle(static_cast<int>(IndexOf(SelectedLeague).value_or(0)));
    CoroutineController::DoAfterFixedUpdate(WhileEnabled(this),
                                            [this] { _packQuantityToggleGroup->SelectToggle(0); });
  });
}

// A locked league keeps its place, dark, and answers no tap.
void TicketStorePanelView::ShowLeagueLocks() {
  const auto& toggles = _leagueToggleGroup->ToggleList();
  for (size_t i = 0; i < toggles.size() && i < LeagueIds.size(); ++i) {
    const League* league = Client::GameConfig.Leagues.Find(LeagueIds[i]);
    // A league that the configuration lacks counts as locked.
    const bool isUnlocked = league && IsUnlocked(*league, Client::PlayerProfile.Level);
    toggles[i]->SetInteractable(isUnlocked);
    for (ui::Image* image : toggles[i]->Host().FindAllInChildren<ui::Image>()) {
      if (image->Host().Name() == "Raycast") continue;
      const Color tone = isUnlocked ? _defaultImageColor : LockedTone;
      // Only the colour changes; each image keeps its own transparency.
      image->SetTint(tone.WithAlpha(image->Tint().A));
    }
  }
}

void TicketStorePanelView::LeagueToggleGroupOnOnChange(ui::Toggle& toggle, int index) {
  // An index outside the leagues, such as a negative one, leaves the page as it was.
  if (index < 0 || index >= static_cast<int>(LeagueIds.size())) return;
  const LeagueId key = LeagueIds[static_cast<size_t>(index)];
  QualityChanged.Raise(key);
  _ticketText->SetText(Localization::Translate("Leagues/" + NameOf(key) + "League"));
  const Color color = AssetsContainer::GetLeagueColor(key);
  _ticketText->SetTint(color);
  _ticketImage->SetTint(color);
  _titleText->SetTint(color);
  _buyButton->ChangeColor(color);
  for (const auto& item : _toggledProductList) item->_toggle->ChangeColor(color);
  // Prices and products have to follow the league at once, since the chosen quantity toggle may
  // stay the same and a buy reads its item's Type.
  InitializeStoreProducts(key);
  // Stops the running animations first, so that after a quick second tap two tweens do not pull
  // the frame to different leagues.
  _frameMove.Cancel();
  _frameTint.Cancel();
  _frameMove = Tween::MoveLocalX(_leagueSelectionFrame->Host(), toggle.Host().LocalPosition().x,
                                 FrameSeconds)
                   .Ease(Ease::OutBack);
  _frameTint = Tween::Tint(*_leagueSelectionFrame, color, FrameSeconds).Ease(Ease::OutBack);
}

void TicketStorePanelView::InitializeStoreProducts(LeagueId leagueId) {
  for (size_t i = 0; i < _toggledProductList.size(); ++i) {
    // Without this step a key would still buy the previous league's tickets.
    _toggledProductList[i]->Type = TicketTypeOf(leagueId, static_cast<int>(i));
    _toggledProductList[i]->ShowPriceFromServer();
  }
}

void TicketStorePanelView::PackQuantityToggleGroupOnChange(ui::Toggle& toggle, int index) {
  if (index < 0 || index >= static_cast<int>(_toggledProductList.size())) return;
  QuantityChanged.Raise(_toggledProductList[static_cast<size_t>(index)]->PackQuantity);
  // Remembers the toggle rather than the product, because the item's Type changes with the league.
  _toggledItem = Handle(toggle);
}

void TicketStorePanelView::BuyTicketClicked() {
  if (!_toggledItem) return;
  const auto* item = _toggledItem->Host().Find<PackQuantityToggleItem>();
  // Checked again at the click: a key can show an old price for a product that is not offered, and
  // such a tap does nothing.
  if (!item || !Client::AccountInfo.ActiveStoreOffers.Contains(item->Type)) return;
  const StoreProduct* product = Client::GameConfig.StoreProducts.Find(item->Type);
  if (!product) return;
  // Disables the button only when Buy will send a request. With too little currency no answer
  // would come to enable it again. It happens before the call, so that an answer arriving during
  // it is not overridden.
  if (Client::AccountInfo.Resource.IsEnoughFor(product->Price))
    _buyButtonComponent->SetInteractable(false);
  StoreBuyRule::Buy(item->Type, product->Price, StoreTab::Ticket);
}

}  // namespace zubo
