/*
 * Hands the members of each purchase record to a `Wire` in a fixed order, on which the encoded
 * form depends.
 */
#include "models/economy/purchases.h"

#include "models/wire/wire.h"

namespace zubo {

void BoughtInAppProduct::Fields(Wire& wire) { wire(Type, PurchasedAt, Price, Currency); }

void BoughtStoreProduct::Fields(Wire& wire) { wire(Type, PurchasedAt); }

void SubscriptionData::Fields(Wire& wire) { wire(StartDate, ExpireDate, InTrial, ProductType); }

void WatchAdInfo::Fields(Wire& wire) { wire(AdReason, WatchAdTime); }

}  // namespace zubo
