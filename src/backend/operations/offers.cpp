/*
 * Fills an account's two shelves, in-app products and store products, from the configured
 * catalogues. Permanent products are copied again at each stocking, while offers and one-time
 * products are put up once, when the level allows, and are then remembered as made. Both shelves
 * go through the same templates.
 */
#include "backend/operations/offers.h"

#include <algorithm>

#include "models/common/date_time_extensions.h"
#include "models/messages/message_types.h"
#include "models/messages/store_messages.h"

namespace zubo::backend {
namespace {

// A one-time product is put up once, like an offer.
bool IsPermanent(const BaseProduct& product) { return !product.IsOffer && !product.OneTimeOnly; }

template <class Type, class Product>
void Restock(OrderedMap<Type, Product>& shelf, const OrderedMap<Type, Product>& catalogue) {
  for (const auto& [type, product] : catalogue) {
    // Overwrites the account's copy, so a changed price or reward in the catalogue reaches
    // existing accounts.
    if (IsPermanent(product)) shelf[type] = product;
  }
}

template <class Type, class Product>
std::vector<Product> PutUp(OrderedMap<Type, Product>& shelf, std::vector<Type>& made,
                           const OrderedMap<Type, Product>& catalogue, int level, DateTime now) {
  std::vector<Product> offers;
  for (const auto& [type, product] : catalogue) {
    // The made list outlives the shelf entry, so an offer that expired or was bought is not put up
    // again.
    const bool wasMade = std::ranges::count(made, type) != 0;
    if (IsPermanent(product) || wasMade || level < product.LevelRequirement) continue;
    // The reference is good only until the next emplace_back, which may move the vector's
    // elements; it is used within this pass alone.
    Product& offer = offers.emplace_back(product);
    offer.StartDate = now;
    // With 48 valid hours an offer ends two days from now; 0 hours means that it does not run out.
    offer.ExpireDate = offer.ValidForHours == 0 ? DateTimeExtensions::Max()
                                                : now + std::chrono::hours(offer.ValidForHours);
    made.push_back(type);
    shelf.Add(type, offer);
  }
  return offers;
}

}  // namespace

void StockShop(Turn& turn, Account& account) {
  Restock(account.Info.ActiveInAppOffers, turn.Config().InAppProducts);
  Restock(account.Info.ActiveStoreOffers, turn.Config().StoreProducts);
  // Needed here as well, because MakeDueOffers clears expired offers only when it has made a new
  // one.
  turn.LedgerOf(account).RemoveExpiredOffers();
  MakeDueOffers(turn, account);
}

void MakeDueOffers(Turn& turn, Account& account) {
  if (!turn.Realm().Settings.MakesOffers) return;
  AccountInfo& info = account.Info;
  const int level = account.Profile.Level;
  const OffersActivatedEvent event{
      .InAppOffers = PutUp(info.ActiveInAppOffers, account.InAppOffersMade,
                           turn.Config().InAppProducts, level, turn.Now()),
      .StoreOffers = PutUp(info.ActiveStoreOffers, account.StoreOffersMade,
                           turn.Config().StoreProducts, level, turn.Now())};
  if (event.InAppOffers.empty() && event.StoreOffers.empty()) return;
  // As the client does when it hears of new ones.
  turn.LedgerOf(account).RemoveExpiredOffers();
  turn.Send(account.Id(), ClientGameOps::OfferActivated, event);
}

}  // namespace zubo::backend
