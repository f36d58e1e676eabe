/*
 * Keeps the offer slots in step with the store, the account and the purchases. OnCreate subscribes
 * to the events that can change which offers apply, and their handlers end in RequestRefresh,
 * which puts Refresh off by a step. Refresh then rebuilds all slots from the offer controller's
 * sorted list instead of patching single ones.
 */
#include "ui/menus/offer_icons/offer_icon_manager.h"

#include "app_services/social/facebook_controller.h"
#include "foundation/coroutine_controller.h"
#include "progression/account_conversion_controller.h"
#include "progression/offers/offer_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/offer_icons/offer_icon_item.h"

namespace zubo {

// A game service account gets two slots, as a guest does; every other type gets three.
uint8_t OfferIconManager::SlotCountFor(AccountType type) {
  return type == AccountType::Guest || type == AccountType::GameService ? 2 : 3;
}

void OfferIconManager::OnCreate() {
  const Handle<InAppController> store = ZuBo::Instance()->InAppController;
  if (store && store->IsInitialized()) {
    RequestRefresh();
  } else {
    InAppController::StoreProductsListReceived.Subscribe(this, [this] {
      // Only the first product list is awaited; later ones do not refresh through this path. The
      // subscriptions below are to other events and stay.
      InAppController::StoreProductsListReceived.UnsubscribeAll(this);
      RequestRefresh();
    });
  }
  GameClient::InAppOffersActivated.Subscribe(
      this, [this](const std::vector<InAppProduct>&) { RequestRefresh(); });
  GameClient::StoreOffersActivated.Subscribe(
      this, [this](const std::vector<StoreProduct>&) { RequestRefresh(); });
  FacebookController::FBLoginCompleted.Subscribe(this, [this](bool) { RequestRefresh(); });
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      this, [this](const StoreProduct& product, bool) {
        // A purchase that can be repeated leaves the slots as they are; a one-time product may
        // have to give up its slot.
        if (product.OneTimeOnly) RequestRefresh();
      });
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      this, [this](const InAppProduct& product, bool) {
        if (product.OneTimeOnly || product.IsAutoRenewableSubscription()) RequestRefresh();
      });
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, [this] { RequestRefresh(); });
  ZuBo::GameFocusChanged.Subscribe(this, [this](bool hasFocus, float) {
    if (hasFocus) RequestRefresh();
  });
  GameClient::Authenticated.Subscribe(this, [this](bool success) {
    if (success) RequestRefresh();
  });
}

// A step later, so that the offer controller has heard the same news first.
void OfferIconManager::RequestRefresh() {
  // Account type and offers are read when Refresh runs, not when it is asked for.
  CoroutineController::DoAfterFixedUpdate(this, [this] { Refresh(); });
}

void OfferIconManager::Refresh() {
  _availableOfferItemSlotCount = SlotCountFor(Client::AccountInfo.AccountType);
  // Covers the slots beyond the current count too: when the count drops from three to two, the
  // loop below no longer reaches the third icon, which would otherwise stay visible with its old
  // offer.
  for (const auto& icon : _iconList) icon->Disable();
  const Handle<OfferController> offers = ZuBo::Instance()->OfferController;
  // Stands in when there is no offer controller, which leaves every slot hidden.
  const std::vector<Offer> none;
  const std::vector<Offer>& sorted = offers ? offers->OffersSortedByLevelRequirements : none;
  // With two slots and five offers, icons 0 and 1 take the first two offers. With one offer, icon
  // 1 is disabled.
  for (size_t i = 0; i < _availableOfferItemSlotCount && i < _iconList.size(); ++i) {
    if (i < sorted.size()) {
      _iconList[i]->Initialize(sorted[i]);
    } else {
      _iconList[i]->Disable();
    }
  }
}

}  // namespace zubo
