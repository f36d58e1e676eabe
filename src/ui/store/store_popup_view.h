// The store: crystals for real money and bananas for crystals, each on its page, with the other
// pages of the tab bar hidden until they have goods to show.
#pragma once

#include <array>

#include "models/catalogue/product.h"
#include "models/enums/league_enums.h"
#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class TabControl;
enum class StoreTab : int32_t;

class StorePopupView : public PopupView {
 public:
  static constexpr int PageCount = 6;

  static StorePopupView& Build(Object& parent);

  void Open(const PopupParams& popupParams) override;
  void Close() override;

  void OnVipStateChanged(bool isVip);
  void OnInAppOffersActivated(const std::vector<InAppProduct>& products);
  void OnStoreOffersActivated(const std::vector<StoreProduct>& products);
  void OnOfferWindowSeen();

  // Whether the page has its goods. A page without them is never shown: the crystal page is.
  static bool HasPage(StoreTab tab);
  // Whether the game has the store, and it has that page.
  static bool OpensOn(StoreTab tab);

  Handle<zubo::TabControl> TabControl;
  // The ticket page's league, until that page is built.
  LeagueId SelectedTicketLeague = LeagueId::Amateur;

 private:
  void ShowOfferBadge();
  void SelectTab(int index);

  int _activeTabIndex = 0;
  int _subscriptionTabEntryIndex = 5;
  Handle<Object> _offerNotification;
  Trackable _whileOpen;
};

}  // namespace zubo
