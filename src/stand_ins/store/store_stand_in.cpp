/*
 * Sells products through a dialog and hands signed receipts to one listener. A purchase runs from
 * `InitiatePurchase` through `_asked` to `Buy`, which writes it to the file of open purchases
 * before `Deliver` offers it to the listener. It leaves the file only when the listener completes
 * it, at once or later through `ConfirmPendingPurchase`; until then each successful `Initialize`
 * offers it again if its product is listed. Failures go through `Fail`, and none of them touches
 * the file.
 */
#include "stand_ins/store/store_stand_in.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/coroutine_controller.h"
#include "models/economy/store_receipt.h"

namespace zubo {
namespace {

using platform::StorePurchaseFailure;

struct Listing {
  std::string_view Id;
  std::string_view Title;
  double Price;
};

// The store's own names and prices; a product it does not list costs the last price.
constexpr Listing Listings[] = {
    {"qx2_pileofcrystals", "Pile of Crystals", 0.99},
    {"qx2_sackofcrystals", "Sack of Crystals", 2.99},
    {"qx2_crystalbounty", "Crystal Bounty", 4.99},
    {"qx2_boxofcrystals", "Box of Crystals", 9.99},
    {"qx2_chestofcrystals", "Chest of Crystals", 19.99},
    {"qx2_weekly", "Weekly VIP", 4.99},
    {"qx2_removeads", "Remove Ads", 2.99},
    {"qx2_starterspack", "Starter's Pack", 1.99},
    {"qx2_specialoffer1", "Special Offer", 4.99},
    {"qx2_specialoffer2", "Special Offer", 9.99},
    {"qx2_specialoffer3", "Special Offer", 19.99},
    {"qx2_angelsofhell", "Angels of Hell", 7.99},
    {"qx2_rocknroll", "Rock'n'Roll", 7.99},
    {"qx2_warriorofsparta", "Warrior of Sparta", 7.99},
    {"qx2_kingstreasure", "King's Treasure", 9.99},
};

const Listing& ListingOf(std::string_view id) {
  const auto* found = std::ranges::find(Listings, id, &Listing::Id);
  // An unlisted id takes the last entry's title along with its price, so the order of the table
  // matters at its end.
  return found == std::end(Listings) ? Listings[std::size(Listings) - 1] : *found;
}

std::filesystem::path OpenPurchasesFile() {
  return engine::DataFolder::Path() / "stand_ins" / "store_open_purchases.txt";
}

std::string_view NameOf(StorePurchaseFailure reason) {
  switch (reason) {
    case StorePurchaseFailure::StoreUnavailable: return "StoreUnavailable";
    case StorePurchaseFailure::PurchasePending: return "PurchasePending";
    case StorePurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case StorePurchaseFailure::SignatureInvalid: return "SignatureInvalid";
    case StorePurchaseFailure::UserCancelled: return "UserCancelled";
    case StorePurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case StorePurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    // With no default case, a compiler can point out a reason that is added later and not named
    // here.
    case StorePurchaseFailure::Unknown: break;
  }
  return "Unknown";
}

}  // namespace

StoreStandIn::StoreStandIn(std::string signingKey) : _signingKey(std::move(signingKey)) {}

void StoreStandIn::OnCreate() { BuildDialog(); }

void StoreStandIn::Later(Action action) const {
  CoroutineController::DoAfterGivenTime(0, Bind(this, std::move(action)));
}

void StoreStandIn::Initialize(std::vector<platform::ProductDefinition> products,
                              platform::StoreListener& listener) {
  _recorder.Record("Initialize", {{"products", static_cast<int>(products.size())}});
  // Kept as a plain pointer that this class does not own, so a listener must call `Detach` before
  // it is destroyed.
  _listener = &listener;
  Later([this, products = std::move(products)] {
    // The listener may have detached between the call and this action.
    if (!_listener) return;
    // A scripted failure leaves the product list as it was and offers no open purchases.
    if (const auto failure = StoreScript::Current().InitFailure) {
      _listener->OnInitializeFailed(*failure, "The stand-in store is scripted to fail");
      return;
    }
    // A second `Initialize` replaces the list instead of adding to it, and ends the life of
    // pointers that `Find` gave out.
    _products.clear();
    const std::vector<std::string>& unavailable = StoreScript::Current().Unavailable;
    // An unavailable product is still listed, so that the listener can see it; only
    // `InitiatePurchase` turns it down.
    for (const platform::ProductDefinition& definition : products) {
      const Listing& listing = ListingOf(definition.Id);
      _products.push_back(
          {.Definition = definition,
           .StoreSpecificId = "standin." + definition.Id,
           .AvailableToPurchase = std::ranges::count(unavailable, definition.Id) == 0,
           .LocalizedPrice = listing.Price,
           .IsoCurrencyCode = std::string(Currency),
           .LocalizedTitle = std::string(listing.Title)});
    }
    // The listener hears that the store is ready before any purchase left over from earlier
    // reaches it.
    _listener->OnInitialized();
    // The loop walks a copy read from the file, so `Deliver` may rewrite the file meanwhile. A
    // purchase whose product is not listed is skipped and stays in the file.
    for (OpenPurchase& purchase : OpenPurchases()) {
      if (const platform::StoreProduct* product = Find(purchase.ProductId)) {
        Deliver(*product, std::move(purchase));
      }
    }
  });
}

void StoreStandIn::Detach(platform::StoreListener& listener) {
  // Only the current listener is let go; an older one that detaches late does not cut off its
  // successor.
  if (_listener == &listener) _listener = nullptr;
}

platform::StoreProduct* StoreStandIn::Find(const std::string& productId) {
  // The pointer leads into `_products` and holds only until `Initialize` fills that list again.
  const auto found = std::ranges::find(_products, productId,
                                       [](const auto& product) { return product.Definition.Id; });
  return found == _products.end() ? nullptr : &*found;
}

void StoreStandIn::InitiatePurchase(const std::string& productId, const std::string& accountId) {
  _recorder.Record("InitiatePurchase", {{"productId", productId}, {"accountId", accountId}});
  const platform::StoreProduct* product = Find(productId);
  if (!product || !product->AvailableToPurchase) {
    return Fail(productId, StorePurchaseFailure::ProductUnavailable);
  }
  // One purchase is asked about at a time. A second request fails as pending, and the first keeps
  // its dialog.
  if (_asked) return Fail(productId, StorePurchaseFailure::PurchasePending);
  _asked = Asked{productId, accountId};
  ShowDialog(*product);
}

void StoreStandIn::Buy() {
  if (!_asked) return;
  // Taking the request out of `_asked` first makes a second press do nothing and lets a new
  // purchase begin.
  const Asked asked = *std::exchange(_asked, std::nullopt);
  _dialog->SetActive(false);
  _recorder.Record("Buy", {{"productId", asked.ProductId}});
  // Looked up again, since `Initialize` may have replaced the list while the dialog was open.
  const platform::StoreProduct* product = Find(asked.ProductId);
  if (!product) return Fail(asked.ProductId, StorePurchaseFailure::ProductUnavailable);
  if (StoreScript::Current().NextPayments == StoreScript::Payment::Declined) {
    return Fail(asked.ProductId, StorePurchaseFailure::PaymentDeclined);
  }
  const DateTime now = Clock::UtcNow();
  // The count in the transaction id tells apart purchases made in the same tick; `Deliver` relies
  // on the id to remove the right one.
  StoreReceipt receipt{.ProductId = asked.ProductId,
                       .TransactionId = fmt::format("SI.{}.{}", now.Ticks(), ++_purchaseCount),
                       .AccountId = asked.AccountId,
                       .PurchasedAt = now.Ticks()};
  if (product->Definition.Kind == platform::ProductKind::Subscription) {
    // The script's default of 4 weeks sets the end 28 days after the purchase. Other kinds of
    // product leave `RenewsUntil` unset here.
    const auto weeks = std::chrono::weeks(StoreScript::Current().SubscriptionWeeks);
    receipt.RenewsUntil = (now + TimeSpan(weeks)).Ticks();
  }
  // Signing comes after the last field is set and before the receipt's text is copied into the
  // purchase.
  receipt.Sign(_signingKey);
  OpenPurchase purchase{asked.ProductId, receipt.TransactionId, receipt.Text()};
  // Written down before anyone hears of it, so that a purchase paid for is never lost.
  std::vector<OpenPurchase> open = OpenPurchases();
  open.push_back(purchase);
  SaveOpenPurchases(open);
  // The product is looked up once more when the action runs. If it is gone by then, the purchase
  // stays in the file for a later `Initialize`.
  Later([this, purchase = std::move(purchase)]() mutable {
    if (const platform::StoreProduct* paid = Find(purchase.ProductId)) {
      Deliver(*paid, std::move(purchase));
    }
  });
}

void StoreStandIn::Cancel() {
  if (!_asked) return;
  const Asked asked = *std::exchange(_asked, std::nullopt);
  _dialog->SetActive(false);
  Fail(asked.ProductId, StorePurchaseFailure::UserCancelled);
}

// The product is taken by value, so the receipt and transaction id are put on a copy and never on
// the entry in `_products`.
void StoreStandIn::Deliver(platform::StoreProduct product, OpenPurchase purchase) {
  // With no listener the purchase is not lost: it stays in the file and is offered after the next
  // `Initialize`.
  if (!_listener) return;
  product.Receipt = purchase.Receipt;
  product.TransactionId = purchase.TransactionId;
  const platform::ProcessingResult result = _listener->ProcessPurchase(product);
  const bool isComplete = result == platform::ProcessingResult::Complete;
  _recorder.Record("ProcessPurchase", {{"productId", purchase.ProductId},
                                       {"transactionId", purchase.TransactionId},
                                       {"receipt", StandInRecorder::Redacted(purchase.Receipt)},
                                       {"result", isComplete ? "complete" : "pending"}});
  if (!isComplete) return;
  // Read only after `ProcessPurchase` has returned, because the listener may have changed the file
  // meanwhile, for instance by confirming a purchase. Matching by transaction keeps other open
  // purchases of the same product.
  std::vector<OpenPurchase> open = OpenPurchases();
  std::erase_if(open, [&](const OpenPurchase& entry) {
    return entry.TransactionId == purchase.TransactionId;
  });
  SaveOpenPurchases(open);
}

void StoreStandIn::ConfirmPendingPurchase(const std::string& productId) {
  std::vector<OpenPurchase> open = OpenPurchases();
  // `Buy` appends, so the first match is the oldest open purchase of the product, and one call
  // closes one purchase. With none open, the call is recorded with an empty transaction id and
  // changes nothing.
  const auto found = std::ranges::find(open, productId, &OpenPurchase::ProductId);
  const std::string transactionId = found == open.end() ? "" : found->TransactionId;
  _recorder.Record("ConfirmPendingPurchase",
                   {{"productId", productId}, {"transactionId", transactionId}});
  if (found == open.end()) return;
  open.erase(found);
  SaveOpenPurchases(open);
}

void StoreStandIn::Fail(const std::string& productId, StorePurchaseFailure reason) {
  _recorder.Record("PurchaseFailed", {{"productId", productId}, {"reason", NameOf(reason)}});
  Later([this, productId, reason] {
    if (!_listener) return;
    // An id that the store does not list still reaches the listener, as a product that carries
    // little more than that id.
    const platform::StoreProduct* known = Find(productId);
    _listener->OnPurchaseFailed(known ? *known : platform::StoreProduct{{productId}}, reason);
  });
}

std::vector<StoreStandIn::OpenPurchase> StoreStandIn::OpenPurchases() const {
  std::vector<OpenPurchase> purchases;
  const std::string text = engine::ReadFile(OpenPurchasesFile()).value_or("");
  size_t start = 0;
  while (start < text.size()) {
    // A last line without a newline runs to the end of the text, and `start` then passes the size
    // and ends the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    const size_t first = line.find('\t');
    const size_t second = line.find('\t', first + 1);
    // Lines with fewer than two tabs are skipped. For "x", tab, "T1", tab, "R" the tabs are at 1
    // and 4, so the transaction is the 2 characters from 2 and the receipt starts at 5.
    if (first == std::string_view::npos || second == std::string_view::npos) continue;
    purchases.push_back({std::string(line.substr(0, first)),
                         std::string(line.substr(first + 1, second - first - 1)),
                         std::string(line.substr(second + 1))});
  }
  return purchases;
}

void StoreStandIn::SaveOpenPurchases(const std::vector<OpenPurchase>& purchases) const {
  std::string text;
  for (const OpenPurchase& purchase : purchases) {
    // The receipt comes last, so a tab inside it would survive the reading; no field may hold a
    // newline, which ends an entry.
    text +=
        fmt::format("{}\t{}\t{}\n", purchase.ProductId, purchase.TransactionId, purchase.Receipt);
  }
  // The whole file is replaced at each change; an empty list writes an empty text, which reads
  // back as no purchases.
  engine::WriteFileAtomically(OpenPurchasesFile(), text);
}

}  // namespace zubo
