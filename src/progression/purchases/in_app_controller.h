// Buys the real-money products through the platform's store, and has the game server validate
// every receipt that the store delivers, one at a time, before the goods are granted and the
// purchase is confirmed to the store.
#pragma once

#include <deque>

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/catalogue/product.h"
#include "models/enums/op_result.h"
#include "platform/store.h"

namespace zubo {

using platform::StoreInitFailure;
using platform::StorePurchaseFailure;

class InAppController final : public Component, public platform::StoreListener {
 public:
  static constexpr std::string_view ProductIdPrefix = "qx2_";
  // Receipts past this many are discarded, the subscriptions among them reported as failed.
  static constexpr size_t MostWaitingReceipts = 6;
  static constexpr float PumpSeconds = 1;

  // One receipt of the queue.
  struct LocalProduct {
    platform::ProductDefinition Definition;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string Receipt;
    std::string TransactionId;
    bool IsNewPayment = false;
    zubo::InAppProduct InAppProduct;
    platform::StoreProduct PurchaseProduct;
  };

  explicit InAppController(platform::Store& store) : _store(store) {}

  void InitializePurchasing();
  bool IsInitialized() const { return _isInitialized; }
  bool InitializationFailed() const { return _initializationFailed; }
  StoreInitFailure InitializationFailureReason() const { return _initializationFailureReason; }
  bool IsPurchasing() const { return _isPurchasing; }

  void BuyItem(InAppProductType productType);
  const platform::StoreProduct* GetStoreProduct(InAppProductType type) const;
  bool CheckIfSubscriptionPurchaseIsTrial() const;
  void RestorePurchases();

  // The receipts that wait for validation, and the one in flight, if any.
  size_t WaitingCount() const { return _queue.size(); }
  bool IsValidating() const { return _isInProgress; }

  // The reason given when a purchase is attempted after a failed initialisation.
  StorePurchaseFailure PurchaseFailureReason = StorePurchaseFailure::StoreUnavailable;

  static inline Event<InAppProductType> PurchaseItemStarted;
  static inline Event<const InAppProduct&, bool /*userInitiated*/> PurchaseItemSuccessful;
  static inline Event<const InAppProduct&, StorePurchaseFailure, bool /*userInitiated*/>
      PurchaseItemFailed;
  static inline Event<> ValidationFinished;
  static inline Event<> StoreProductsListReceived;
  static inline Event<StoreInitFailure> StoreProductsListReceiveFailed;

  static std::string ItemKeyOf(InAppProductType type);

  // The store's listener.
  void OnInitialized() override;
  void OnInitializeFailed(StoreInitFailure reason, const std::string& message) override;
  platform::ProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::StoreProduct& product,
                        StorePurchaseFailure reason) override;

 private:
  void OnDestroy() override;
  bool IsAvailable(const InAppProduct& product) const;
  void BuyProductId(const InAppProduct& product);
  void ReportFailure(const std::string& productId, const InAppProduct& product,
                     StorePurchaseFailure reason);
  Routine Pump();
  void ValidateProduct();
  void OnInAppProductBought(OpResult result, const InAppProduct* product);
  void SubscriptionValidated(bool isSuccess);
  bool ConfirmPendingPurchase(const platform::StoreProduct& product);

  platform::Store& _store;
  bool _isInitialized = false;
  bool _initializationFailed = false;
  StoreInitFailure _initializationFailureReason = StoreInitFailure::StoreUnavailable;
  bool _isPurchasing = false;
  bool _userInitiated = false;
  bool _isRestorePurchaseInProgress = false;
  InAppProduct _tempInappProduct;
  InAppProductType _productType{};
  std::deque<LocalProduct> _queue;
  std::optional<LocalProduct> _currentProduct;
  bool _isInProgress = false;
  bool _isPumping = false;
  QenLog _log{"InAppController", DebugLevels::Info};
};

}  // namespace zubo
