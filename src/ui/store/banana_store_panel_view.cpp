#include "ui/store/banana_store_panel_view.h"

#include "engine/ui/label.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/store/store_buy_rule.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void StoreBananaItem::OnCreate() {
  const StoreProduct* product = Client::AccountInfo.ActiveStoreOffers.Find(BananaItemType);
  if (!product) return;
  RewardText->SetText(std::to_string(product->Reward.Resource.Currency.Soft));
  PriceText->SetText(std::to_string(product->Price.Hard));
}

void StoreBananaItem::OnClick() {
  if (_isBuying) return _log.Debug("Still buying " + NameOf(BananaItemType));
  const StoreProduct* product = Client::GameConfig.StoreProducts.Find(BananaItemType);
  if (!product) return _log.Error("Not in the catalogue: " + NameOf(BananaItemType));
  // Listening first, since a refusal on the client's side comes within the call.
  _isBuying = true;
  GameClient::StoreProductBought.Subscribe(this,
                                           [this](OpResult, const StoreProduct*) { OnBought(); });
  if (!StoreBuyRule::Buy(BananaItemType, product->Price, StoreTab::Banana)) OnBought();
}

void StoreBananaItem::OnBought() {
  GameClient::StoreProductBought.UnsubscribeAll(this);
  _isBuying = false;
}

}  // namespace zubo
