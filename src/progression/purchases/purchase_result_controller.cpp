/*
 * Subscribes to the outcomes of both purchase flows and passes them on as its own static events.
 * Real-money results arrive through InAppController, the others directly from GameClient. Both
 * success paths share ClaimRewardInstantly, which they read and clear in one step before raising
 * their event. The loading overlay follows a separate track: it opens when an in-app purchase
 * starts and closes on ValidationFinished, not on success or failure.
 */
#include "progression/purchases/purchase_result_controller.h"

#include "models/account/account_helper.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

// Null while the root object or its UI controller does not exist; both callers test for that and
// then leave the overlay alone.
LoadingOverlay* InGameLoadingOverlay() {
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->UiController) return nullptr;
  return root->UiController->InGameLoadingOverlayManager.Get();
}

}  // namespace

void PurchaseResultController::OnStart() {
  InAppController::PurchaseItemStarted.Subscribe(this,
                                                 &PurchaseResultController::OnInAppPurchaseStarted);
  InAppController::PurchaseItemSuccessful.Subscribe(
      this, &PurchaseResultController::OnPurchaseItemSuccessful);
  InAppController::PurchaseItemFailed.Subscribe(this,
                                                &PurchaseResultController::OnPurchaseItemFailed);
  InAppController::ValidationFinished.Subscribe(this,
                                                &PurchaseResultController::OnValidationFinished);
  GameClient::StoreProductBought.Subscribe(this, &PurchaseResultController::OnStoreProductBought);
  GameClient::VipStateChanged.Subscribe(this, &PurchaseResultController::OnVipStateChanged);
}

void PurchaseResultController::OnInAppPurchaseStarted(InAppProductType /*type*/) {
  if (LoadingOverlay* overlay = InGameLoadingOverlay()) overlay->Open();
}

void PurchaseResultController::OnPurchaseItemSuccessful(const InAppProduct& product,
                                                        bool userInitiated) {
  // A success that the player did not start sets the flag, and the exchange below takes it at
  // once: the event carries true and the member is false again. A success the player started
  // carries whatever the flag held before.
  if (!userInitiated) ClaimRewardInstantly = true;
  const bool claimInstantly = std::exchange(ClaimRewardInstantly, false);
  InAppProductPurchaseSucceeded.Raise(product, claimInstantly);
}

void PurchaseResultController::OnPurchaseItemFailed(const InAppProduct& /*product*/,
                                                    StorePurchaseFailure reason,
                                                    bool userInitiated) {
  _log.Info(fmt::format("OnPurchaseItemFailed: {}", reason));
  // A failure that the player did not start is logged but raises no event.
  if (userInitiated) FirePurchaseFailed(reason);
}

void PurchaseResultController::OnValidationFinished() {
  if (LoadingOverlay* overlay = InGameLoadingOverlay()) overlay->Close();
}

// A refusal clears the flag too, or the next purchase would be granted without being shown.
void PurchaseResultController::OnStoreProductBought(OpResult result,
                                                    const StoreProduct* storeProduct) {
  // Success without a product is handled as a refusal, since the event below needs an object to
  // refer to.
  if (result != OpResult::Success || !storeProduct) {
    ClaimRewardInstantly = false;
    FirePurchaseFailed(StorePurchaseFailure::SignatureInvalid);
    return;
  }
  const bool claimInstantly = std::exchange(ClaimRewardInstantly, false);
  StoreProductPurchaseSucceeded.Raise(*storeProduct, claimInstantly);
}

void PurchaseResultController::FirePurchaseFailed(StorePurchaseFailure reason) {
  _log.Info(fmt::format("FirePurchaseFailed. Reason: {}", reason));
  PurchaseFailed.Raise(reason);
}

// Changes no state and only logs. The time is taken once, so that the three checks are made for
// the same moment.
void PurchaseResultController::OnVipStateChanged(bool isVip) {
  const DateTime now = Client::ServerTimeNow();
  const auto& account = Client::AccountInfo;
  const auto& profile = Client::PlayerProfile;
  _log.Info(fmt::format("Vip state changed to: {}", isVip));
  _log.Info(fmt::format("IsDoubleEnergy active: {}",
                        AccountHelper::IsDoubleEnergyActive(now, account, profile)));
  _log.Info(fmt::format("IsRemoveAdsActive: {}",
                        AccountHelper::IsRemoveAdsActive(now, account, profile)));
  _log.Info(
      fmt::format("IsDoubleXpActive: {}", AccountHelper::IsDoubleXpActive(now, account, profile)));
}

}  // namespace zubo
