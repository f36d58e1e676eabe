#include "ui/store/store_buy_rule.h"

#include "progression/not_enough_currency_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

bool PendingStorePurchase::Buy(StoreProductType type, const Currency& price, StoreTab returnTab) {
  if (_isWaiting) return false;
  // Listening first, since a refusal on the client's side comes within the call.
  _isWaiting = true;
  GameClient::StoreProductBought.Subscribe(&_untilAnswered,
                                           [this](OpResult, const StoreProduct*) { OnAnswered(); });
  if (!StoreBuyRule::Buy(type, price, returnTab)) OnAnswered();
  return _isWaiting;
}

void PendingStorePurchase::OnAnswered() {
  _untilAnswered.Renew();
  _isWaiting = false;
}

}  // namespace zubo

namespace zubo::StoreBuyRule {

void Buy(InAppProductType type) {
  if (ZuBo::Instance()->InAppController) ZuBo::Instance()->InAppController->BuyItem(type);
}

bool Buy(StoreProductType type, const Currency& price, StoreTab returnTab) {
  if (Client::AccountInfo.Resource.IsEnoughFor(price)) {
    Client::Game()->BuyStoreProduct(type);
    return true;
  }
  ZuBo::Instance()->NotEnoughCurrencyController->ShowNotEnoughPopup(
      price, [returnTab](bool /*isSuccess*/) { ReturnToStore(returnTab); }, true, false);
  return false;
}

// The callback runs once the popup manager has let the not-enough popup go, so no popup is active
// then: asking for another active popup would never bring the store back.
void ReturnToStore(StoreTab returnTab) {
  PopupManager& popups = *Nav::Popup();
  if (popups.ActiveType() == ContentType::StorePopup ||
      popups.ExistsInQueue(ContentType::StorePopup)) {
    return;
  }
  popups.Register(StorePopupParams(returnTab, LeagueId::Amateur, NavigationType::Queue));
}

}  // namespace zubo::StoreBuyRule
