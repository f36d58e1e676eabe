// The receipts that the store delivers, validated by the game server one at a time.
#include "game_management/client/tol_gm.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "models/account/account_helper.h"
#include "progression/purchases/in_app_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {

// Every receipt is answered pending, so that the store keeps it until the server has replied and
// it is confirmed: a game that ends before then gets it again at its next start.
platform::ProcessingResult InAppController::ProcessPurchase(const platform::StoreProduct& product) {
  // The product is looked up, tested and either queued with Pending or reported as failed with
  // Complete; nothing is sent to the server here, since Pump takes the queue up later.
  _log.Info("Process Purchase Start");
  // Cleared before any test, so a product that is rejected below resets the flag as well.
  _isPurchasing = false;
  const InAppProduct* inAppProduct = nullptr;
  // The table is keyed by type and not by the store's id, so the entries are walked until an
  // ItemKey matches. With no match the pointer stays null and the product is rejected below.
  for (const auto& [type, each] : Client::GameConfig.InAppProducts) {
    if (each.ItemKey() == product.Definition.Id) {
      inAppProduct = &each;
      break;
    }
  }
  if (inAppProduct && product.HasReceipt() && product.AvailableToPurchase) {
    _log.Info("Process Purchase Start 1");
    // IsNewPayment records _userInitiated as it stands at delivery. The flag itself can change
    // while the entry waits, because OnInAppProductBought clears it after an earlier receipt
    // succeeds.
    _queue.push_back({.Definition = product.Definition,
                      .LocalizedPrice = product.LocalizedPrice,
                      .IsoCurrencyCode = product.IsoCurrencyCode,
                      .Receipt = product.Receipt,
                      .TransactionId = product.TransactionId,
                      .IsNewPayment = _userInitiated,
                      .InAppProduct = *inAppProduct,
                      .PurchaseProduct = product});
    _log.Info(fmt::format("WaitingPurchaseProductsQueue Count >> {}", _queue.size()));
    return platform::ProcessingResult::Pending;
  }
  _log.Info("STORE PRODUCT NULL");
  _log.Warning(
      fmt::format("storeProduct == null {}, !purchaseProduct.hasReceipt {}, "
                  "!purchaseProduct.availableToPurchase {}",
                  inAppProduct == nullptr, !product.HasReceipt(), !product.AvailableToPurchase));
  // An unmatched id leaves no configured product to pass on, so _tempInappProduct takes its place
  // instead of a null pointer being dereferenced.
  ReportFailure(product.Definition.Id, inAppProduct ? *inAppProduct : _tempInappProduct,
                StorePurchaseFailure::ProductUnavailable);
  return platform::ProcessingResult::Complete;
}

// Starts at most one validation in each turn. While one is in flight or the client is
// disconnected, entries simply stay queued and the test is repeated after PumpSeconds, so a second
// receipt has to wait until ConfirmPendingPurchase has cleared _isInProgress.
Routine InAppController::Pump() {
  while (true) {
    if (!_isInProgress && !_queue.empty() && Client::Game() &&
        Client::Game()->ConnectionStatus() != ConnectionStatus::Disconnected) {
      ValidateProduct();
    }
    co_await RealSeconds(PumpSeconds);
  }
}

// Needs a queue that is not empty, which Pump tests before the call. The head moves into
// _currentProduct, where both answer handlers look for the receipt in flight.
void InAppController::ValidateProduct() {
  _isInProgress = true;
  _log.Info(fmt::format("Queue count: {}", _queue.size()), "ValidateProduct");
  // Only subscriptions are discarded: the first receipt of anything else stays at the head.
  while (_queue.size() >= MostWaitingReceipts &&
         _queue.front().InAppProduct.IsAutoRenewableSubscription()) {
    _log.Info(fmt::format("Discard item from queue: {}", _queue.size()), "ValidateProduct");
    // Moved out before the pop, which destroys the element whose product the failure report still
    // needs.
    const LocalProduct discarded = std::move(_queue.front());
    _queue.pop_front();
    ReportFailure(discarded.PurchaseProduct.StoreSpecificId, discarded.InAppProduct,
                  StorePurchaseFailure::Unknown);
  }
  _currentProduct = std::move(_queue.front());
  _queue.pop_front();
  const LocalProduct& current = *_currentProduct;
  // OnInAppProductBought compares an answer's product with this type to tell whether the answer
  // belongs to the receipt in flight.
  _productType = current.InAppProduct.InAppProductType;
  _log.Info(fmt::format("InProgress Definition >> {}", current.Definition.Id));
  _log.Info(fmt::format("InProgress Transaction >> {}", current.TransactionId));
  // A receipt validated while the flag is false skips the payment report but still goes to the
  // server.
  if (_userInitiated) {
    TollikGM::TolGm::Reporting().Payment(
        {.IsSubscription = current.InAppProduct.IsAutoRenewableSubscription(),
         .Receipt = current.Receipt,
         .UserInitiated = true,
         .Price = current.LocalizedPrice,
         .Currency = current.IsoCurrencyCode});
  }
  Client::Game()->BuyInAppProduct(current.Receipt, _productType, current.LocalizedPrice,
                                  current.IsoCurrencyCode);
  GameClient::InAppProductBought.Subscribe(this, &InAppController::OnInAppProductBought);
  GameClient::SubscriptionValidated.Subscribe(this, &InAppController::SubscriptionValidated);
}

// A null product passes the guard, as it names no other type, and then counts as a failure even
// when the result is Success.
void InAppController::OnInAppProductBought(OpResult result, const InAppProduct* product) {
  // A renewal pushed for the subscription is no answer for a receipt of something else.
  if (!_currentProduct || !_isInProgress ||
      (product && product->InAppProductType != _productType)) {
    _log.Info("An answer for another product than the one in flight; still waiting",
              "OnProductBought");
    return;
  }
  GameClient::InAppProductBought.Unsubscribe(this, &InAppController::OnInAppProductBought);
  _log.Warning(fmt::format("OpResult: {}", result), "OnProductBought");
  _log.Warning(fmt::format("Current Product: {}", _currentProduct->TransactionId),
               "OnProductBought");
  _log.Warning(
      fmt::format("RemoveAds is active: {}",
                  AccountHelper::IsRemoveAdsActive(Client::ServerTimeNow(), Client::AccountInfo,
                                                   Client::PlayerProfile)),
      "OnProductBought");
  const LocalProduct answered = *_currentProduct;
  // Confirmed before the result is examined, so a refusal also frees the queue for the next
  // receipt.
  ConfirmPendingPurchase(answered.PurchaseProduct);
  if (result != OpResult::Success || !product) {
    ReportFailure(answered.PurchaseProduct.StoreSpecificId, answered.InAppProduct,
                  StorePurchaseFailure::Unknown);
    return;
  }
  const InAppProduct granted = *product;
  // Listeners get the flag as it was during this purchase; clearing it first would make each
  // success look as if the player had not started it.
  PurchaseItemSuccessful.Raise(granted, _userInitiated);
  _userInitiated = false;
}

// A subscription's validation that was never answered still listens, and a later push (the lapse,
// say) must not confirm a receipt of something else in flight, or let the next one go before the
// server has answered this one.
void InAppController::SubscriptionValidated(bool /*isSuccess*/) {
  GameClient::SubscriptionValidated.Unsubscribe(this, &InAppController::SubscriptionValidated);
  if (_isInProgress && _currentProduct &&
      !_currentProduct->InAppProduct.IsAutoRenewableSubscription()) {
    _log.Info("A subscription's validation while another receipt is in flight; still waiting",
              "SubscriptionValidated");
    return;
  }
  // PurchaseResultController closes the loading overlay on this event, so it is held back while
  // more receipts are queued.
  if (_queue.empty()) ValidationFinished.Raise();
  if (_currentProduct) ConfirmPendingPurchase(_currentProduct->PurchaseProduct);
}

bool InAppController::ConfirmPendingPurchase(const platform::StoreProduct& product) {
  _log.Warning(fmt::format("product id: {}", product.Definition.Id));
  _log.Warning(
      fmt::format("Confirm pending purchases. product hasReceipt: {}", product.HasReceipt()));
  _log.Warning(fmt::format("Confirm pending purchases. initialized: {}", IsInitialized()));
  // Cleared ahead of the checks, so the pump can go on even when the store is not initialized or
  // the receipt is absent. In those cases the store is told nothing and the result is false.
  _isInProgress = false;
  if (!IsInitialized() || !product.HasReceipt()) return false;
  _log.Warning("Pending purchase condition passed, confirming pending purchase.");
  _store.ConfirmPendingPurchase(product.Definition.Id);
  return true;
}

}  // namespace zubo
