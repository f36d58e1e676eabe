// An offer of either kind: one bought with real money, or one bought with the game's currencies.
#pragma once

#include <string>
#include <variant>

#include "models/catalogue/product.h"

namespace zubo {

using Offer = std::variant<InAppProduct, StoreProduct>;

const BaseProduct& BaseOf(const Offer& offer);
// The name of its type: it keys the offer's texts, its pictures and whether it has been shown.
std::string TypeNameOf(const Offer& offer);
// Of the same kind and type. An account holds one offer of each type at a time.
bool IsSameOffer(const Offer& a, const Offer& b);

}  // namespace zubo
