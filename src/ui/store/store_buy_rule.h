// How every buy button of the store and of the offers buys: real money through the platform's
// store, the game's currencies at the game server when the account holds enough, and otherwise the
// popup that offers what is missing, after which the store comes back.
#pragma once

#include "engine/core/handle.h"
#include "models/economy/currency.h"
#include "models/enums/store_enums.h"

namespace zubo {

enum class StoreTab : int32_t;

// A buy button's purchase with the game's currencies: from the request to the server's answer, a
// second tap buys nothing more.
class PendingStorePurchase {
 public:
  // Whether a request went out; false while one waits, or when currency was missing.
  bool Buy(StoreProductType type, const Currency& price, StoreTab returnTab);
  bool IsWaiting() const { return _isWaiting; }

 private:
  void OnAnswered();

  bool _isWaiting = false;
  engine::Trackable _untilAnswered;
};

namespace StoreBuyRule {

void Buy(InAppProductType type);
// Whether the request was sent. A missing currency sends nothing.
bool Buy(StoreProductType type, const Currency& price, StoreTab returnTab);
// Where the not-enough popup's closing leads: back to the store on that page, unless the store is
// open or waiting already.
void ReturnToStore(StoreTab returnTab);

}  // namespace StoreBuyRule
}  // namespace zubo
