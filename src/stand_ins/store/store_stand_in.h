// Stands in for the platform's store: it sells the products that the game registers at prices of
// its own, asks the player in a buy dialog in the game's look, signs a receipt for each payment,
// keeps the purchases that are not confirmed in the data folder and delivers them again after the
// next initialisation, and records every call. `StoreScript` tells it how payments go.
#pragma once

#include "foundation/prelude.h"
#include "platform/store.h"
#include "stand_ins/stand_in_recorder.h"
#include "stand_ins/store/store_script.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class StoreStandIn final : public Component, public platform::Store {
 public:
  static constexpr std::string_view Currency = "USD";

  // Signs with the store's key.
  explicit StoreStandIn(std::string signingKey);

  void Initialize(std::vector<platform::ProductDefinition> products,
                  platform::StoreListener& listener) override;
  void Detach(platform::StoreListener& listener) override;
  const std::vector<platform::StoreProduct>& Products() const override { return _products; }
  void InitiatePurchase(const std::string& productId, const std::string& accountId) override;
  void ConfirmPendingPurchase(const std::string& productId) override;

  // Whether the buy dialog is up.
  bool IsAsking() const { return _asked.has_value(); }
  // The purchases that wait for their confirmation, oldest first.
  struct OpenPurchase {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
  };
  std::vector<OpenPurchase> OpenPurchases() const;
  const StandInRecorder& Recorder() const { return _recorder; }

  // The dialog's buttons.
  void Buy();
  void Cancel();

 private:
  struct Asked {
    std::string ProductId;
    std::string AccountId;
  };

  void OnCreate() override;
  void Later(Action action) const;
  platform::StoreProduct* Find(const std::string& productId);
  void Deliver(platform::StoreProduct product, OpenPurchase purchase);
  void Fail(const std::string& productId, platform::StorePurchaseFailure reason);
  void SaveOpenPurchases(const std::vector<OpenPurchase>& purchases) const;
  void BuildDialog();
  void ShowDialog(const platform::StoreProduct& product);

  std::string _signingKey;
  StandInRecorder _recorder{"store"};
  platform::StoreListener* _listener = nullptr;
  std::vector<platform::StoreProduct> _products;
  std::optional<Asked> _asked;
  int _purchaseCount = 0;

  Handle<Object> _dialog;
  Handle<ui::Label> _productLabel;
  Handle<ui::Label> _priceLabel;
};

}  // namespace zubo
