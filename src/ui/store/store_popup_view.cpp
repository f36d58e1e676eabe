/*
 * Runs the store popup from opening to closing. Open renews the subscriptions, sets the offer
 * badge and the VIP tab from the current account state, takes the wanted tab and league from the
 * parameters and then selects the tab. While the popup is open, server events move the badge and
 * the VIP tab. Close drops the subscriptions and remembers the last tab for an opening that names
 * none.
 */
#include "ui/store/store_popup_view.h"

#include "progression/offers/offer_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/store/offer/offer_store_panel_view.h"
#include "ui/store/tickets/ticket_store_panel_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {

void StorePopupView::Open(const PopupParams& popupParams) {
  // Drops what an earlier Open subscribed, so opening twice without a Close does not handle each
  // event twice.
  _whileOpen.Renew();
  GameClient::StoreOffersActivated.Subscribe(
      &_whileOpen,
      [this](const std::vector<StoreProduct>& products) { OnStoreOffersActivated(products); });
  GameClient::InAppOffersActivated.Subscribe(
      &_whileOpen,
      [this](const std::vector<InAppProduct>& products) { OnInAppOffersActivated(products); });
  OfferStorePanelView::OfferStoreWindowOpened.Subscribe(&_whileOpen,
                                                        [this] { OnOfferWindowSeen(); });
  const Handle<OfferController> offers = ZuBo::Instance()->OfferController;
  // Without an offer controller the badge stays hidden.
  _offerNotification->SetActive(offers && !offers->RecentlyAddedOffers.empty());

  if (Client::PlayerProfile.IsVip) {
    TabControl->DisableEntry(_subscriptionTabEntryIndex);
  } else {
    TabControl->EnableAllEntries();
  }
  GameClient::VipStateChanged.Subscribe(&_whileOpen,
                                        [this](bool isVip) { OnVipStateChanged(isVip); });

  if (const auto* store = popupParams.TryAs<StorePopupParams>()) {
    _activeTabIndex = static_cast<int>(store->ActiveStoreTab);
    // An index beyond the entries falls back to the offers: with six entries, 6 is already too
    // large. Parameters of another type skip this block and keep the remembered tab.
    if (_activeTabIndex >= TabControl->EntryCount()) {
      _activeTabIndex = static_cast<int>(StoreTab::Offer);
    }
    // Set before SelectTab, because the ticket page reads the league shortly after it is enabled.
    _ticketStorePanelView->SelectedLeague = store->ActiveTicketItem;
  }
  TabControl->SelectTab(_activeTabIndex);
  PopupView::Open(popupParams);
}

void StorePopupView::Close() {
  _whileOpen.Renew();
  // A negative index means there is no tab to remember, so the former one stays.
  if (TabControl->LastTabIndex >= 0) _activeTabIndex = TabControl->LastTabIndex;
  _ticketStorePanelView->SelectedLeague = LeagueId::Amateur;
  TabControl->CloseAll();
  PopupView::Close();
}

void StorePopupView::OnVipStateChanged(bool isVip) {
  if (isVip) {
    TabControl->DisableEntry(_subscriptionTabEntryIndex);
    // A new VIP is moved to the offers, as the tab for subscribing has just been disabled. In the
    // other direction the entry is enabled first and selected after.
    TabControl->SelectTab(static_cast<int>(StoreTab::Offer));
  } else {
    TabControl->EnableAllEntries();
    TabControl->SelectTab(static_cast<int>(StoreTab::Vip));
  }
}

void StorePopupView::OnInAppOffersActivated(const std::vector<InAppProduct>& /*products*/) {
  ShowOfferBadge();
}

void StorePopupView::OnStoreOffersActivated(const std::vector<StoreProduct>& /*products*/) {
  ShowOfferBadge();
}

void StorePopupView::ShowOfferBadge() {
  // New offers need no badge while the offers are the current tab; this also hides a badge that
  // was showing.
  _offerNotification->SetActive(TabControl->LastTabIndex != static_cast<int>(StoreTab::Offer));
}

void StorePopupView::OnOfferWindowSeen() { _offerNotification->SetActive(false); }

}  // namespace zubo
