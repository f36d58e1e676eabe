// The store: offers, crystals for real money, bananas, card packs and league tickets for
// crystals, and the weekly VIP subscription, each on its page of a tab bar.
#pragma once

#include <array>

#include "models/catalogue/product.h"
#include "models/enums/league_enums.h"
#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class TabControl;
class TicketStorePanelView;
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

  Handle<zubo::TabControl> TabControl;

 private:
  void ShowOfferBadge();

  int _activeTabIndex = 0;
  int _subscriptionTabEntryIndex = 5;
  Handle<TicketStorePanelView> _ticketStorePanelView;
  Handle<Object> _offerNotification;
  Trackable _whileOpen;
};

}  // namespace zubo
