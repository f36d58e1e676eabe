// Turns the outcomes of both kinds of purchase, with real money and with the game's currencies,
// into the three events that the screens show, and covers a real-money purchase with the loading
// overlay while it is under way.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "progression/purchases/in_app_controller.h"

namespace zubo {

class PurchaseResultController final : public Component {
 public:
  // The next success is granted without the success display. Every success carries it and
  // clears it, and so does a refused purchase with the game's currencies.
  bool ClaimRewardInstantly = false;

  static inline Event<const InAppProduct&, bool /*claimRewardInstantly*/>
      InAppProductPurchaseSucceeded;
  static inline Event<const StoreProduct&, bool /*claimRewardInstantly*/>
      StoreProductPurchaseSucceeded;
  static inline Event<StorePurchaseFailure> PurchaseFailed;

 private:
  void OnStart() override;
  void OnInAppPurchaseStarted(InAppProductType type);
  void OnPurchaseItemSuccessful(const InAppProduct& product, bool userInitiated);
  void OnPurchaseItemFailed(const InAppProduct& product, StorePurchaseFailure reason,
                            bool userInitiated);
  void OnValidationFinished();
  void OnStoreProductBought(OpResult result, const StoreProduct* storeProduct);
  void OnVipStateChanged(bool isVip);
  void FirePurchaseFailed(StorePurchaseFailure reason);

  QenLog _log{"PurchaseResultController", DebugLevels::Info};
};

}  // namespace zubo
