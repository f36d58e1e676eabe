// What the game needs of the platform's store: register the products, read their prices, buy
// one, and confirm a purchase once the goods have been granted. A purchase that is not confirmed
// stays open, and the store delivers it again after the next initialisation. The store's answers
// come through its listener, always on the main thread and never inside the call that caused
// them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ProductKind : std::uint8_t { Consumable, Subscription };

struct ProductDefinition {
  std::string Id;
  ProductKind Kind = ProductKind::Consumable;
};

// The store's numbers.
enum class StorePurchaseFailure : std::uint8_t {
  StoreUnavailable = 0,
  PurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

enum class StoreInitFailure : std::uint8_t {
  StoreUnavailable = 0,
  NoProductsAvailable = 1,
  AppNotKnown = 2,
};

enum class ProcessingResult : std::uint8_t {
  // The store forgets the purchase.
  Complete,
  // The store keeps the purchase open until it is confirmed.
  Pending,
};

// One product as the store knows it, with the receipt of its purchase while one is delivered.
struct StoreProduct {
  ProductDefinition Definition;
  std::string StoreSpecificId;
  bool AvailableToPurchase = false;
  // The price in the player's currency, and that currency's ISO code.
  double LocalizedPrice = 0;
  std::string IsoCurrencyCode;
  std::string LocalizedTitle;
  // Empty unless a purchase of it is being delivered.
  std::string Receipt;
  std::string TransactionId;

  bool HasReceipt() const { return !Receipt.empty(); }
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitFailure reason, const std::string& message) = 0;
  // A purchase, new or left open by an earlier run.
  virtual ProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) = 0;
};

class Store {
 public:
  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  virtual ~Store() = default;

  // Once. The listener must outlive the store's answers, or call `Detach`.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
  virtual void Detach(StoreListener& listener) = 0;
  // Empty until the store has initialised.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  // The store asks the player; the purchase is bound to the account named.
  virtual void InitiatePurchase(const std::string& productId, const std::string& accountId) = 0;
  // Closes the open purchase of the product.
  virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

}  // namespace platform
