/*
 * Reads the parts that both kinds of offer share, and compares offers by kind and type.
 */
#include "models/catalogue/offer.h"

#include "models/common/record.h"

namespace zubo {

const BaseProduct& BaseOf(const Offer& offer) {
  // The explicit return type keeps this a reference into `offer`, which must outlive it.
  return std::visit([](const BaseProduct& product) -> const BaseProduct& { return product; },
                    offer);
}

std::string TypeNameOf(const Offer& offer) {
  if (const auto* inApp = std::get_if<InAppProduct>(&offer)) return NameOf(inApp->InAppProductType);
  return NameOf(std::get<StoreProduct>(offer).StoreProductType);
}

bool IsSameOffer(const Offer& a, const Offer& b) {
  // This must come first: `std::get` on `b` throws if it holds the other kind.
  if (a.index() != b.index()) return false;
  if (const auto* inApp = std::get_if<InAppProduct>(&a))
    return inApp->InAppProductType == std::get<InAppProduct>(b).InAppProductType;
  return std::get<StoreProduct>(a).StoreProductType == std::get<StoreProduct>(b).StoreProductType;
}

}  // namespace zubo
