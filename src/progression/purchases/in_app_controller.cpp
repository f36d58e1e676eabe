/*
 * Offers products to the platform's store and carries a purchase from the request to the store's
 * own dialogue or to a reported failure. The store must be initialised first, and its answer
 * arrives through `OnInitialized` or `OnInitializeFailed`. `BuyItem` then checks the account's
 * offer, keeps a copy and hands it to `BuyProductId`. `_isPurchasing` bars a second purchase while
 * one is open, and failures meet in `ReportFailure`, which clears it and tells the listeners.
 */
#include "progression/purchases/in_app_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/device/device.h"
#include "game_management/client/tol_gm.h"
#include "models/account/account_helper.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

// Searches by store id, as the store's callbacks know a product by that and not by its type. Null
// when the catalogue has no such id.
const InAppProduct* CatalogueProductOf(const std::string& productId) {
  for (const auto& [type, product] : Client::GameConfig.InAppProducts) {
    if (product.ItemKey() == productId) return &product;
  }
  return nullptr;
}

// The product that a failure before the store was asked is about: the account's own offer of
// that type, else the catalogue's.
InAppProduct ProductOf(InAppProductType type) {
  if (const InAppProduct* active = Client::AccountInfo.ActiveInAppOffers.Find(type)) return *active;
  if (const InAppProduct* listed = Client::GameConfig.InAppProducts.Find(type)) return *listed;
  // Neither source knows the type, so a blank product carrying just the type lets the failure
  // event still say what was asked for.
  InAppProduct product;
  product.InAppProductType = type;
  return product;
}

}  // namespace

std::string InAppController::ItemKeyOf(InAppProductType type) {
  std::string key = engine::NameOf(type);
  // The character is taken as `unsigned char` because `std::tolower` is undefined for negative
  // values. A type named `GemPack`, for example, would give `qx2_gempack`.
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::string(ProductIdPrefix) + key;
}

// The store was given this object as its listener and is only held by reference, so it may outlive
// the controller and must not call it afterwards.
void InAppController::OnDestroy() { _store.Detach(*this); }

void InAppController::InitializePurchasing() {
  if (IsInitialized()) {
    _log.Info("Already initialized");
    return;
  }
  const DateTime now = Client::ServerTimeNow();
  std::vector<platform::ProductDefinition> products;
  const auto add = [&](const InAppProduct& product) {
    products.push_back({product.ItemKey(), product.IsAutoRenewableSubscription()
                                               ? platform::ProductKind::Subscription
                                               : platform::ProductKind::Consumable});
  };
  // The account's offers take precedence over the catalogue, type by type. An expired offer is not
  // registered, yet it still keeps the catalogue's product of the same type out, because
  // `Contains` does not look at expiry.
  const auto& active = Client::AccountInfo.ActiveInAppOffers;
  for (const auto& [type, product] : active) {
    if (!product.IsExpired(now)) add(product);
  }
  for (const auto& [type, product] : Client::GameConfig.InAppProducts) {
    if (!active.Contains(type)) add(product);
  }
  _store.Initialize(std::move(products), *this);
}

void InAppController::OnInitialized() {
  _initializationFailed = false;
  _isInProgress = false;
  _isPurchasing = false;
  _queue.clear();
  _log.Info("OnInitialized: PASS");
  _isInitialized = true;
  // The flag stays set, so a repeated initialisation does not start a second pump beside the
  // first.
  if (!std::exchange(_isPumping, true)) StartRoutine(Pump());
  // Raised last, when `IsInitialized` is already true and listeners can call `GetStoreProduct`.
  StoreProductsListReceived.Raise();
}

void InAppController::OnInitializeFailed(StoreInitFailure reason, const std::string& /*message*/) {
  _log.Info("Billing failed to initialize!");
  switch (reason) {
    case StoreInitFailure::StoreUnavailable: _log.Error("Billing disabled!"); break;
    case StoreInitFailure::NoProductsAvailable:
      _log.Error("No products available for purchase!");
      break;
    case StoreInitFailure::AppNotKnown:
      _log.Error("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
  // Remembered so that `BuyItem` can report a failure at once. A later successful initialisation
  // clears it.
  _initializationFailed = true;
  _initializationFailureReason = reason;
  StoreProductsListReceiveFailed.Raise(reason);
}

void InAppController::BuyItem(InAppProductType productType) {
  if (_isPurchasing) {
    _log.Error("Buying Other Product");
    return;
  }
  _userInitiated = true;
  if (_initializationFailed)
    return ReportFailure("", ProductOf(productType), PurchaseFailureReason);
  _productType = productType;
  // Only the account's active offers can be bought here. A type listed just in the catalogue is
  // logged and goes no further.
  const InAppProduct* product = Client::AccountInfo.ActiveInAppOffers.Find(productType);
  if (!product) {
    _log.Error(fmt::format("Product Type ({}) does not exist in IapProducts", productType));
    return;
  }
  if (!IsAvailable(*product)) return;
  PurchaseItemStarted.Raise(productType);
  // Copied, since the pointer leads into account data, while the product is needed again if the
  // store later reports a failure for an id that the catalogue lacks.
  _tempInappProduct = *product;
  BuyProductId(_tempInappProduct);
}

bool InAppController::IsAvailable(const InAppProduct& product) const {
  const auto& bought = Client::AccountInfo.BoughtInAppProducts;
  if (product.OneTimeOnly &&
      std::ranges::count(bought, product.InAppProductType, &BoughtInAppProduct::Type) != 0) {
    _log.Error("User can NOT buy one time only offer again!");
    return false;
  }
  if (product.IsExpired(Client::ServerTimeNow())) {
    _log.Error("User can NOT buy expired product!");
    return false;
  }
  // A requirement of 0 means none. With a requirement of 10, level 9 is refused and level 10
  // passes.
  if (product.LevelRequirement != 0 && Client::PlayerProfile.Level < product.LevelRequirement) {
    _log.Error("User can does NOT meet level requirement!");
    return false;
  }
  return true;
}

void InAppController::BuyProductId(const InAppProduct& product) {
  const std::string id = product.ItemKey();
  if (!IsInitialized()) {
    _log.Error("BuyProductID FAIL. Not initialized.");
    return ReportFailure(id, product, StorePurchaseFailure::StoreUnavailable);
  }
  const auto& products = _store.Products();
  const auto found = std::ranges::find(
      products, id, [](const platform::StoreProduct& each) { return each.Definition.Id; });
  // The store may list a product and still not sell it, so being found is not enough.
  if (found == products.end() || !found->AvailableToPurchase) {
    _log.Warning(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return ReportFailure(id, product, StorePurchaseFailure::ProductUnavailable);
  }
  _log.Info(fmt::format("Purchasing product asychronously: '{}'", id));
  // Set before the store is called, so that a failure reported during the call clears it
  // afterwards and does not leave the controller locked.
  _isPurchasing = true;
  _store.InitiatePurchase(id, std::to_string(Client::PlayerProfile.UserId));
}

void InAppController::OnPurchaseFailed(const platform::StoreProduct& product,
                                       StorePurchaseFailure reason) {
  const InAppProduct* failed = CatalogueProductOf(product.Definition.Id);
  ReportFailure(product.StoreSpecificId, failed ? *failed : _tempInappProduct, reason);
}

// The event carries the product that failed, not the one validated last.
void InAppController::ReportFailure(const std::string& productId, const InAppProduct& product,
                                    StorePurchaseFailure reason) {
  _isPurchasing = false;
  _log.Warning(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                           productId, reason));
  // `product` may refer to `_tempInappProduct`, which a listener could overwrite by starting
  // another purchase. The copy keeps the event's product unchanged for the listeners that follow.
  const InAppProduct carried = product;
  PurchaseItemFailed.Raise(carried, reason, _userInitiated);
  _userInitiated = false;
}

// The result points into the store's product list, so it should be used at once and not kept. It
// is null before initialisation and for a type that the store does not list.
const platform::StoreProduct* InAppController::GetStoreProduct(InAppProductType type) const {
  if (!IsInitialized()) return nullptr;
  const std::string id = ItemKeyOf(type);
  const auto& products = _store.Products();
  const auto found = std::ranges::find(
      products, id, [](const platform::StoreProduct& each) { return each.Definition.Id; });
  return found == products.end() ? nullptr : &*found;
}

bool InAppController::CheckIfSubscriptionPurchaseIsTrial() const {
  return std::ranges::any_of(Client::AccountInfo.BoughtInAppProducts, [](const auto& bought) {
    // A bought record is judged by its type alone, so a blank product is given that type to reach
    // the subscription test.
    InAppProduct product;
    product.InAppProductType = bought.Type;
    return product.IsAutoRenewableSubscription();
  });
}

// The store of this platform restores nothing: purchases that were not confirmed come back by
// themselves at the next start.
void InAppController::RestorePurchases() {
  if (!IsInitialized()) {
    _log.Warning("RestorePurchases FAIL. Not initialized.");
    return;
  }
  _log.Info(fmt::format("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                        engine::Device::OperatingSystem()));
  // The player asked for it, and so hears that it failed rather than nothing at all.
  _userInitiated = true;
  // No single product is concerned, so the id is empty and the event carries the last product
  // prepared for purchase, or a blank one if there was none.
  ReportFailure("", _tempInappProduct, StorePurchaseFailure::PurchasePending);
}

}  // namespace zubo
