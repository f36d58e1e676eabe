// How every buy button of the store and of the offers buys: real money through the platform's
// store, the game's currencies at the game server when the account holds enough, and otherwise the
// popup that offers what is missing, after which the store comes back.
#pragma once

#include "models/economy/currency.h"
#include "models/enums/store_enums.h"

namespace zubo {

enum class StoreTab : int32_t;

namespace StoreBuyRule {

void Buy(InAppProductType type);
// Whether the request was sent. A missing currency sends nothing.
bool Buy(StoreProductType type, const Currency& price, StoreTab returnTab);
// Where the not-enough popup's closing leads: back to the store on that page, unless the store is
// open or waiting already.
void ReturnToStore(StoreTab returnTab);

}  // namespace StoreBuyRule
}  // namespace zubo
