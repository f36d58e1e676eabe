// One offer of the store's offer page, the large banner or a small cell: its name, picture, price,
// discount and, for an offer that ends, its countdown.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/catalogue/offer.h"
#include "ui/store/store_buy_rule.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class StoreOfferItem : public Component {
 public:
  // Raised by a cell whose countdown reached zero.
  static inline Event<const Offer&> OfferExpired;
  static constexpr Color DefaultBackground = Color::Bytes(255, 227, 60, 255);
  static constexpr Color DefaultDiscountFill = Color::Bytes(0, 243, 255, 255);

  // Either leaves the cell as it was when the offer cannot be shown.
  void Initialize(zubo::InAppProductType type, bool isBannerOffer);
  void Initialize(zubo::StoreProductType type, bool isBannerOffer);
  void Disable();
  void OnClick();
  void SetOfferImage();
  void RemoveOfferImage();
  void StartOfferTimer();
  void StopOfferTimer();
  void TimeEnded();
  void SetVisibiltyOfLoading(bool visible);
  void SetPriceToRealCurrency(std::string_view isoCurrencyCode, double price);
  void SetPriceToOldAndNewRealCurrency(int discount, std::string_view isoCurrencyCode,
                                       double price);
  void SetPriceToInGameCurrency(const Currency& price);
  bool IsBannerOffer() const { return _isBannerOffer; }

  zubo::InAppProductType InAppProductType{};
  zubo::StoreProductType StoreProductType{};
  std::optional<Offer> OfferProduct;
  Handle<Object> Timer;
  Handle<ui::Label> TimerText;
  Handle<ui::Image> ItemImage;
  Handle<ui::Label> ItemName;
  Handle<ui::Image> BackgroundImage;
  Handle<ui::Label> PriceText;
  Handle<Object> OldPriceGroup;
  Handle<ui::Label> OldPriceText;
  Handle<ui::Image> PriceIcon;
  DateTime NextResetDate;
  Handle<Object> _discountParent;
  Handle<ui::Image> _discountFillImage;
  Handle<ui::Label> _discountText;
  Handle<Object> _loadingField;
  Handle<Object> _infoField;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::string TypeName() const;
  void OnGameFocusChanged(bool hasFocus, float secondsAway);
  void OfferControllerOnOfferImageReceived(const std::string& offerType);
  void OnLanguageChanged();
  Routine CountDown();

  bool _isBannerOffer = false;
  RoutineHandle _storeOfferTimer;
  PendingStorePurchase _purchase;
  QenLog _log{"StoreOfferItem", DebugLevels::Debug};
};

}  // namespace zubo
