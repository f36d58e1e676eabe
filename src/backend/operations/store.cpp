/*
 * Sells products for game currency and for real money, exchanges crystals for bananas, and keeps
 * weekly subscriptions going. Purchases with game currency check the account's shelf and its
 * resources, while in-app purchases rest on a signed receipt that can be spent once. A receipt's
 * renewal limit is stored in the database under the account's key, and each login and keep-alive
 * compares it with the clock to renew or end the subscription. Purchases are remembered in the
 * account, which decides on trials and one-time products.
 */
#include <algorithm>

#include "backend/operations/grants.h"
#include "backend/operations/offers.h"
#include "backend/operations/operations.h"
#include "backend/operations/tasks.h"
#include "models/economy/store_receipt.h"
#include "models/messages/store_messages.h"

namespace zubo::backend {
namespace {

constexpr TimeSpan SubscriptionPeriod = std::chrono::weeks(1);
// The client supplies the currency text, so it is cut to this length before it is stored.
constexpr std::size_t LongestCurrencyCode = 8;

// Shared by both kinds of purchase; the boosts are extended in a separate step after the grant.
void Deliver(Call call, const BaseProduct& product) {
  const PremiumReward reward = product.RewardWithBonus();
  GrantReward(call.Turn, call.Player(), reward);
  call.Ledger().ExtendBoosts(reward);
}

Outcome<ByteResponse> BuyStoreProduct(Call call, const ByteRequest& request) {
  AccountInfo& info = call.Player().Info;
  const auto type = static_cast<StoreProductType>(request.Value);
  const StoreProduct* product = call.Config().StoreProducts.Find(type);
  const StoreProduct* offer = info.ActiveStoreOffers.Find(type);
  // Two sources have to agree: the catalogue, which gives the price and the reward, and the
  // account's shelf, which tells whether this player may buy now.
  if (!product || !offer ||
      call.Ledger().AvailabilityOf(*offer) != ProductAvailability::Available) {
    return {OpResult::Fail, request};
  }
  if (!info.Resource.Spend(product->Price)) return {OpResult::NotEnoughResource, request};
  CountSpending(call.Turn, call.Player(), Resource{product->Price});
  if (product->OneTimeOnly) {
    // The offer pointer leads into this map and must not be used after the removal; delivery works
    // from the catalogue's product.
    info.ActiveStoreOffers.Remove(type);
    info.BoughtStoreProducts.push_back({type, call.Turn.Now()});
  }
  Deliver(call, *product);
  return {OpResult::Success, request};
}

Outcome<CurrencyResponse> ExchangeCrystals(Call call, const UIntRequest& request) {
  // Multiplied in 64 bits, so that a large request is refused and not wrapped. At a rate of 100,
  // 50,000,000 crystals would make 5,000,000,000 bananas, above the 32-bit limit of 4,294,967,295;
  // in 32 bits that would have become 705,032,704.
  const std::uint64_t bananas = std::uint64_t{request.Value} * call.Config().CrystalToBananaRate;
  if (!std::in_range<std::uint32_t>(bananas)) return {OpResult::Fail};
  const Currency trade{.Soft = static_cast<std::uint32_t>(bananas), .Hard = request.Value};
  // The crystals go first, and without enough of them no bananas are earned.
  if (!call.Player().Info.Resource.Spend(Currency{.Hard = trade.Hard})) {
    return {OpResult::NotEnoughResource};
  }
  CountSpending(call.Turn, call.Player(), Resource{Currency{.Hard = trade.Hard}});
  call.Ledger().EarnResource({Currency{.Soft = trade.Soft}}, false);
  return {OpResult::Success, CurrencyResponse{trade}};
}

// Relies on the purchase history, so whatever shortens it has to keep one entry of each type.
bool HasBought(const AccountInfo& info, InAppProductType type) {
  return std::ranges::count(info.BoughtInAppProducts, type, &BoughtInAppProduct::Type) != 0;
}

// A full history forgets its oldest purchase of something that was bought again since.
void Remember(Call call, const BuyInAppProductRequest& request) {
  auto& history = call.Player().Info.BoughtInAppProducts;
  history.push_back({request.ProductType, call.Turn.Now(), request.Price,
                     request.Currency.substr(0, LongestCurrencyCode)});
  if (history.size() <= MostListEntries) return;
  // Finds the first entry whose type occurs more than once. For purchases A, B, A the first A goes
  // and B stays, so HasBought answers as before.
  history.erase(std::ranges::find_if(history, [&](const BoughtInAppProduct& purchase) {
    return std::ranges::count(history, purchase.Type, &BoughtInAppProduct::Type) > 1;
  }));
}

// Sends the present standing as a success or failure, so call it after IsVip has been settled.
void TellWhetherSubscribed(Turn& turn, const Account& account) {
  const OpResult result = account.Profile.IsVip ? OpResult::Success : OpResult::Fail;
  turn.Send(account.Id(), ClientGameOps::ValidateSubscription,
            Outcome<BasicResponse>{result, BasicResponse{result}});
}

// Until when the store goes on renewing the account's subscription, as its last receipt says.
std::string RenewalKey(const Account& account) {
  return fmt::format("subscription_renews_until.{}", account.Id());
}

// The store renews a subscription period by period until the player stops paying, and each
// renewal is pushed to the player. Once it stops, the subscription lapses at its expiry.
void RenewOrEndSubscription(Turn& turn, Account& account) {
  SubscriptionData& subscription = account.Info.SubscriptionData;
  // Does nothing for players without VIP standing or with time left, which makes it cheap to call
  // often.
  if (!account.Profile.IsVip || subscription.ExpireDate > turn.Now()) return;
  // An account without a stored limit reads as 0, the earliest time, and so gets no renewal.
  const DateTime renewsUntil(turn.Database().Property(RenewalKey(account)).value_or(0),
                             engine::DateTimeKind::Utc);
  bool isRenewed = false;
  // Catches up on periods missed while the player was away. If it expired on day 7, today is day
  // 16 and the limit is day 28, the expiry moves to 14 and then 21. With the limit at day 14 it
  // stops at 14, still past, and the subscription ends below. The tolerance keeps a limit barely
  // beyond the expiry from giving another week.
  while (subscription.ExpireDate <= turn.Now() &&
         subscription.ExpireDate + ClockTolerance < renewsUntil) {
    subscription.StartDate = subscription.ExpireDate;
    subscription.ExpireDate = subscription.ExpireDate + SubscriptionPeriod;
    subscription.InTrial = false;
    isRenewed = true;
  }
  if (subscription.ExpireDate > turn.Now()) {
    if (isRenewed) {
      turn.Send(account.Id(), ClientGameOps::SubscriptionRenewed,
                RenewSubscriptionResponse{subscription});
    }
    return;
  }
  // Reached when the renewals did not bring the expiry past the present.
  turn.LedgerOf(account).EndSubscription();
  TellWhetherSubscribed(turn, account);
}

// Each receipt pays for one period, which the store then renews. It grants nothing but that,
// since the client mirrors no more.
void Subscribe(Call call, InAppProductType type, const StoreReceipt& receipt) {
  Account& account = call.Player();
  SubscriptionData& subscription = account.Info.SubscriptionData;
  const DateTime now = call.Turn.Now();
  // Time left is kept: with three days remaining, the new expiry is ten days from now. After a
  // lapse the week starts from now. The trial flag depends on the history, so this purchase must
  // not be remembered yet.
  subscription = {.StartDate = now,
                  .ExpireDate = std::max(now, subscription.ExpireDate) + SubscriptionPeriod,
                  .InTrial = !HasBought(account.Info, type),
                  .ProductType = type};
  account.Profile.IsVip = true;
  // Replaces the limit of the account's earlier receipt, and RenewOrEndSubscription goes by this
  // one.
  call.Turn.Database().SetProperty(RenewalKey(account), receipt.RenewsUntil);
  call.Turn.Send(call.Sender, ClientGameOps::SubscriptionRenewed,
                 RenewSubscriptionResponse{subscription});
}

// A receipt counts when the store signed it for this account and this product.
bool IsGenuine(Call call, const StoreReceipt& receipt, const InAppProduct& product) {
  // The signature alone is not enough: the product test stops a receipt for one product from
  // buying another, and the account test stops its use by a different player.
  return receipt.IsSignedWith(call.Turn.Realm().Settings.StoreSigningKey) &&
         receipt.ProductId == product.ItemKey() && receipt.AccountId == std::to_string(call.Sender);
}

// A receipt grants once, and only to the account that paid. An offer that ran out while the
// player was paying is still honoured.
Outcome<ByteResponse> BuyInAppProduct(Call call, const BuyInAppProductRequest& request) {
  Account& account = call.Player();
  const ByteResponse type{engine::ToUnderlying(request.ProductType)};
  const InAppProduct* product = call.Config().InAppProducts.Find(request.ProductType);
  const std::string receipt = request.Receipt();
  const std::optional<StoreReceipt> read = StoreReceipt::Parse(receipt);
  if (!product || !read || !IsGenuine(call, *read, *product)) return {OpResult::Fail, type};
  // A receipt sent again grants nothing. The subscription is still brought up to date, and the
  // client learns whether it stands, before the request fails.
  if (call.Turn.Database().IsSpent(receipt)) {
    RenewOrEndSubscription(call.Turn, account);
    if (product->IsAutoRenewableSubscription()) TellWhetherSubscribed(call.Turn, account);
    return {OpResult::Fail, type};
  }
  if (product->OneTimeOnly && HasBought(account.Info, request.ProductType)) {
    return {OpResult::Fail, type};
  }
  // The refusals up to here leave the receipt unspent, so a player who is too low in level can
  // send it again later.
  if (account.Profile.Level < product->LevelRequirement) {
    return {OpResult::HigherLevelRequired, type};
  }

  // A subscription goes to Subscribe and skips Deliver, so a reward configured for it is not
  // granted.
  if (product->IsAutoRenewableSubscription()) {
    Subscribe(call, request.ProductType, *read);
  } else {
    Deliver(call, *product);
  }
  if (product->OneTimeOnly) account.Info.ActiveInAppOffers.Remove(request.ProductType);
  // Follows Subscribe, which would otherwise find this very purchase in the history and deny the
  // trial.
  Remember(call, request);
  // From here on the receipt counts as used, and the test above catches it.
  call.Turn.Database().Spend(receipt);
  return {OpResult::Success, type};
}

void DropExpiredOffers(Call call, const OffersExpiredRequest&) {
  call.Ledger().RemoveExpiredOffers();
}

// The transport notices a dead link by itself, which leaves this as a regular look at the clock.
void KeepAlive(Call call, const BasicRequest&) { RenewOrEndSubscription(call.Turn, call.Player()); }

}  // namespace

void ServeStore(GameServer& server) {
  server.Serve(ClientGameOps::BuyStoreProduct, BuyStoreProduct);
  server.Serve(ClientGameOps::ExchangeCrystalForBanana, ExchangeCrystals);
  server.Serve(ClientGameOps::BuyInAppProduct, BuyInAppProduct);
  server.Serve(ClientGameOps::OfferExpired, DropExpiredOffers);
  server.Serve(ClientGameOps::KeepAlive, KeepAlive);
  // The subscription is settled before the shop is stocked, so the shelves are filled for an
  // account whose VIP standing is current.
  server.OnLogin([](Turn& turn, UserId player) {
    RenewOrEndSubscription(turn, turn.Get(player));
    StockShop(turn, turn.Get(player));
  });
}

}  // namespace zubo::backend
