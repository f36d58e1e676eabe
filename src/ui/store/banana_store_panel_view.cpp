/*
 * Fills a banana pack's labels from the account's active offers, and on a click buys the pack at
 * its catalogue price, one purchase at a time.
 */
#include "ui/store/banana_store_panel_view.h"

#include "engine/ui/label.h"
#include "server_client/client.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void StoreBananaItem::OnCreate() {
  const StoreProduct* product = Client::AccountInfo.ActiveStoreOffers.Find(BananaItemType);
  // Without an active offer the labels keep the text they already had.
  if (!product) return;
  RewardText->SetText(std::to_string(product->Reward.Resource.Currency.Soft));
  PriceText->SetText(std::to_string(product->Price.Hard));
}

void StoreBananaItem::OnClick() {
  if (_purchase.IsWaiting()) return _log.Debug("Still buying " + NameOf(BananaItemType));
  const StoreProduct* product = Client::GameConfig.StoreProducts.Find(BananaItemType);
  if (!product) return _log.Error("Not in the catalogue: " + NameOf(BananaItemType));
  _purchase.Buy(BananaItemType, product->Price, StoreTab::Banana);
}

}  // namespace zubo
