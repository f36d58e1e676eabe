#include "ui/store/store_popup_view.h"

#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {

bool StorePopupView::HasPage(StoreTab tab) {
  switch (tab) {
    case StoreTab::Crystal:
    case StoreTab::Banana: return true;
    // TODO(OfferStorePanelView): the offer page, with its OfferStoreWindowOpened.
    case StoreTab::Offer:
    // TODO(SpellPackStorePanelView): the card-pack page.
    case StoreTab::Cards:
    // TODO(TicketStorePanelView): the ticket page, which preselects SelectedTicketLeague.
    case StoreTab::Ticket:
    // TODO(SubscriptionStorePanelView): the weekly subscription page.
    case StoreTab::Vip: return false;
  }
  return false;
}

bool StorePopupView::OpensOn(StoreTab tab) {
  return HasPage(tab) && Nav::Popup() && Nav::Popup()->Defines(ContentType::StorePopup);
}

void StorePopupView::Open(const PopupParams& popupParams) {
  _whileOpen.Renew();
  GameClient::StoreOffersActivated.Subscribe(
      &_whileOpen,
      [this](const std::vector<StoreProduct>& products) { OnStoreOffersActivated(products); });
  GameClient::InAppOffersActivated.Subscribe(
      &_whileOpen,
      [this](const std::vector<InAppProduct>& products) { OnInAppOffersActivated(products); });
  // TODO(OfferController): shown while its RecentlyAddedOffers is not empty.
  _offerNotification->SetActive(false);

  // A page that is not there leaves the control as the Vip page does for a VIP player.
  if (Client::PlayerProfile.IsVip || !HasPage(StoreTab::Vip)) {
    TabControl->DisableEntry(_subscriptionTabEntryIndex);
  } else {
    TabControl->EnableAllEntries();
  }
  GameClient::VipStateChanged.Subscribe(&_whileOpen,
                                        [this](bool isVip) { OnVipStateChanged(isVip); });

  if (const auto* store = popupParams.TryAs<StorePopupParams>()) {
    _activeTabIndex = static_cast<int>(store->ActiveStoreTab);
    if (_activeTabIndex >= TabControl->EntryCount()) {
      _activeTabIndex = static_cast<int>(StoreTab::Offer);
    }
    SelectedTicketLeague = store->ActiveTicketItem;
  }
  SelectTab(_activeTabIndex);
  PopupView::Open(popupParams);
}

void StorePopupView::Close() {
  _whileOpen.Renew();
  if (TabControl->LastTabIndex >= 0) _activeTabIndex = TabControl->LastTabIndex;
  SelectedTicketLeague = LeagueId::Amateur;
  TabControl->CloseAll();
  PopupView::Close();
}

void StorePopupView::SelectTab(int index) {
  const bool isShown = index >= 0 && index < PageCount && HasPage(static_cast<StoreTab>(index));
  TabControl->SelectTab(isShown ? index : static_cast<int>(StoreTab::Crystal));
}

void StorePopupView::OnVipStateChanged(bool isVip) {
  if (!HasPage(StoreTab::Vip)) return;
  if (isVip) {
    TabControl->DisableEntry(_subscriptionTabEntryIndex);
    SelectTab(static_cast<int>(StoreTab::Offer));
  } else {
    TabControl->EnableAllEntries();
    SelectTab(static_cast<int>(StoreTab::Vip));
  }
}

void StorePopupView::OnInAppOffersActivated(const std::vector<InAppProduct>& /*products*/) {
  ShowOfferBadge();
}

void StorePopupView::OnStoreOffersActivated(const std::vector<StoreProduct>& /*products*/) {
  ShowOfferBadge();
}

void StorePopupView::ShowOfferBadge() {
  _offerNotification->SetActive(TabControl->LastTabIndex != static_cast<int>(StoreTab::Offer));
}

void StorePopupView::OnOfferWindowSeen() { _offerNotification->SetActive(false); }

}  // namespace zubo
