// The game client's operations on products, offers and the subscription.
#include "models/account/account_ledger.h"
#include "models/messages/message_types.h"
#include "models/messages/store_messages.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// A copy, since the bonus must not reach the catalogue, and a subscriber may replace that.
template <class Type, class Product>
std::optional<Product> CopyOf(const OrderedMap<Type, Product>& catalogue, Type type) {
  // An unknown type gives an empty optional, which callers must check before dereferencing.
  const Product* product = catalogue.Find(type);
  return product ? std::optional(*product) : std::nullopt;
}

// Puts the bonus into the product's reward and retires a one-time offer. The product must be a
// copy from CopyOf, as its reward is overwritten in place.
template <class Type, class Product>
void CompletePurchase(Product& product, Type type, OrderedMap<Type, Product>& activeOffers) {
  product.Reward = product.RewardWithBonus();
  if (product.OneTimeOnly) activeOffers.Remove(type);
}

// Returns how many of the offers were new.
template <class Type, class Product>
int Activate(const std::vector<Product>& offers, Type Product::* type,
             OrderedMap<Type, Product>& activeOffers, std::string_view kind, const QenLog& log) {
  int count = 0;
  for (const Product& offer : offers) {
    // Add refuses a type that is already active, including one repeated within the same message.
    // Two offers of which one is already active give a count of 1 and one logged error.
    if (activeOffers.Add(offer.*type, offer)) {
      ++count;
    } else {
      log.Error(fmt::format("Incoming {} offer {} is already activated for this user.{}", kind,
                            offer.*type, Client::PlayerProfile.UserId));
    }
  }
  return count;
}

}  // namespace

// A product missing from the catalogue is logged and dropped without a request or an event. For
// known products the outcome arrives in OnInAppProductBought.
void GameClient::BuyInAppProduct(const std::string& receipt, InAppProductType inAppProductType,
                                 double price, const std::string& currency) {
  _log.Debug(fmt::format("Buy InAppproduct. Type: {}", inAppProductType));
  if (!Client::GameConfig.InAppProducts.Contains(inAppProductType)) {
    _log.Error("Requested product does NOT exist in InAppProducts!");
    return;
  }
  Send(ClientGameOps::BuyInAppProduct,
       BuyInAppProductRequest(receipt, inAppProductType, price, currency), {.LongMessage = true});
}

void GameClient::OnInAppProductBought(NetworkMessage& message) {
  auto reply = ReadReply<ByteResponse>(message);
  const auto type = IdIn<InAppProductType>(reply);
  // The catalogue is searched only when the reply has a body, since without one there is no
  // product type to trust.
  auto product = reply.Response ? CopyOf(Client::GameConfig.InAppProducts, type) : std::nullopt;
  // Turns a success that names a product missing from the catalogue into a failure. The Success
  // branch below relies on this when it dereferences the product.
  reply.FailUnless(product.has_value());
  _log.Debug("OnInappProductBought");
  _log.Debug(fmt::format("productType: {}", type));
  if (reply.Result == OpResult::Success) {
    CompletePurchase(*product, type, AccountInfo().ActiveInAppOffers);
  } else {
    _log.Error("Buy Product Error !!!");
  }
  // The product can be present even when the result is a failure, so subscribers must go by the
  // result. It is a local copy that ends with this handler.
  InAppProductBought.Raise(reply.Result, product ? &*product : nullptr);
}

// Checks the catalogue, then the player's resources, then availability, and sends a request when
// all three pass. Nothing is spent yet; that waits for OnStoreProductBought.
void GameClient::BuyStoreProduct(StoreProductType storeProductType) {
  _log.Debug(fmt::format("Buy StoreProduct. Type: {}", storeProductType));
  // Raised before the checks. The refusals below raise StoreProductBought themselves, so a started
  // purchase is also reported as ended when no request is sent.
  StoreProductPurchaseStarted.Raise();
  const auto product = CopyOf(Client::GameConfig.StoreProducts, storeProductType);
  if (!product) {
    _log.Error("Requested product does NOT exist in StoreProducts!");
    StoreProductBought.Raise(OpResult::Fail, nullptr);
  } else if (!AccountInfo().Resource.IsEnoughFor(product->Price)) {
    _log.Error("User resources is not enough!");
    StoreProductBought.Raise(OpResult::NotEnoughResource, &*product);
  } else if (!CheckIfStoreProductIsAvaliableForPurchase(*product)) {
    StoreProductBought.Raise(OpResult::Fail, &*product);
  } else {
    Send(ClientGameOps::BuyStoreProduct, RequestFor(storeProductType));
  }
}

// Turns the ledger's verdict into yes or no and logs the reason for a refusal. A value without a
// case of its own would also count as not available.
bool GameClient::CheckIfStoreProductIsAvaliableForPurchase(const StoreProduct& product) const {
  using enum ProductAvailability;
  switch (Client::Ledger().AvailabilityOf(product)) {
    case Available: return true;
    case AlreadyBought: _log.Error("User can NOT buy one time only offer again!"); break;
    case Expired: _log.Error("User can NOT buy expired product!"); break;
    case LevelTooLow: _log.Error("User does NOT meet level requirement!"); break;
  }
  return false;
}

void GameClient::OnStoreProductBought(NetworkMessage& message) {
  auto reply = ReadReply<ByteResponse>(message);
  const auto type = IdIn<StoreProductType>(reply);
  auto product = reply.Response ? CopyOf(Client::GameConfig.StoreProducts, type) : std::nullopt;
  reply.FailUnless(product.has_value());
  if (reply.Result == OpResult::Success) {
    // The price comes from the local catalogue, since the reply names just the product type. It is
    // spent before the event, so subscribers see the reduced resources.
    SpendResource(product->Price);
    CompletePurchase(*product, type, AccountInfo().ActiveStoreOffers);
  } else {
    _log.Error("Buy Product Error !!!");
  }
  StoreProductBought.Raise(reply.Result, product ? &*product : nullptr);
}

// Tells an unreadable reply from a refusal: both raise SubscriptionValidated with false, but only
// a refusal ends the stored subscription.
void GameClient::OnSubscriptionValidated(NetworkMessage& message) {
  const auto verdict = ReadMessage<OperationResponse<BasicResponse>>(message);
  const bool isValid = verdict && verdict->Result == OpResult::Success;
  // An expiry date of MinValue marks an account without a subscription, for which there is nothing
  // to clear.
  const bool isKnown = AccountInfo().SubscriptionData.ExpireDate != DateTime::MinValue();
  if (verdict && !isValid && isKnown) {
    _log.Warning("Validation failed, clearing subscription data.");
    // Ending the subscription may give back a product to offer again; a null result means there is
    // none, and no offer is announced.
    if (const InAppProduct* removeAds = Client::Ledger().EndSubscription()) {
      _log.Error("ADDING REMOVE ADD OFFER.");
      InAppOffersActivated.Raise({*removeAds});
    }
    VipStateChanged.Raise(false);
  }
  SubscriptionValidated.Raise(isValid);
}

void GameClient::OnSubscriptionRenewed(NetworkMessage& message) {
  const auto renewal = ReadMessage<RenewSubscriptionResponse>(message);
  if (!renewal) return;
  _log.Info("OnSubscriptionRenewed");
  const InAppProductType type = renewal->SubscriptionData.ProductType;
  const auto product = CopyOf(Client::GameConfig.InAppProducts, type);
  // An unknown product is refused for a player who is not yet VIP. A VIP player passes, because a
  // renewal needs just the new subscription data.
  if (!product && !PlayerProfile().IsVip) {
    _log.Error("Requested product does NOT exist in InAppProducts!");
    InAppProductBought.Raise(OpResult::Fail, nullptr);
    return;
  }
  AccountInfo().SubscriptionData = renewal->SubscriptionData;
  // Sets the VIP flag and reads its old value in one step. A renewal for a VIP player stops here
  // without events; past this point the player was not VIP, so the check above guarantees that the
  // product exists.
  if (std::exchange(PlayerProfile().IsVip, true)) return;
  _log.Info(fmt::format("In App Product Type: {}", type));
  VipStateChanged.Raise(true);
  InAppProductBought.Raise(OpResult::Success, &*product);
}

void GameClient::OnOfferActivated(NetworkMessage& message) {
  const auto event = ReadMessage<OffersActivatedEvent>(message);
  if (!event) return;
  _log.Info("Offers Activated Event Received!");
  zubo::AccountInfo& account = AccountInfo();
  // The time is taken once, so both lists are judged against the same moment.
  const auto isOver = [now = Client::ServerTimeNow()](const BaseProduct& product) {
    return product.IsOffer && product.IsExpired(now);
  };
  // Expired offers go first; otherwise an offer of the same type in this message would be refused
  // as already active.
  account.ActiveInAppOffers.RemoveIf(isOver);
  account.ActiveStoreOffers.RemoveIf(isOver);
  // The event is raised when at least one offer was new, and it carries the whole list from the
  // message. With three offers of which one was already active, the count is 2 and subscribers
  // still get three.
  if (const int count = Activate(event->InAppOffers, &InAppProduct::InAppProductType,
                                 account.ActiveInAppOffers, "inApp", _log)) {
    _log.Info(fmt::format("New InApp Offers activated! Count: {}", count));
    InAppOffersActivated.Raise(event->InAppOffers);
  }
  if (const int count = Activate(event->StoreOffers, &StoreProduct::StoreProductType,
                                 account.ActiveStoreOffers, "store", _log)) {
    _log.Info(fmt::format("New Store Offers activated! Count: {}", count));
    StoreOffersActivated.Raise(event->StoreOffers);
  }
}

// Removes expired offers locally first, then tells the server with a request that names none of
// them.
void GameClient::NotifyExpiredOffer() {
  Client::Ledger().RemoveExpiredOffers();
  Send(ClientGameOps::OfferExpired, OffersExpiredRequest{});
}

}  // namespace zubo
