// One offer on its own, large and animated: its name, picture, price, discount and countdown, with
// a shaking buy button, over a popup tinted in the offer's colour.
#pragma once

#include "models/catalogue/offer.h"
#include "ui/store/store_buy_rule.h"
#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class ShakeAndScale;

// Reused from one showing to the next: Open sets up the state for an offer, and Close and OnClosed
// undo the timers, tweens and subscriptions between them.
class ExclusiveOfferPopupView : public PopupView {
 public:
  // Length of a star's flight from the origin to its home.
  static constexpr float StarSpreadSeconds = 3;
  // Raised each time the buy button starts a shake, and when the countdown ends.
  static inline Event<> ShakeStarted;
  // Raised after the popup has been asked to close. The reference is to a local copy, so a handler
  // that needs the offer later must copy it.
  static inline Event<const Offer&> OfferExpired;

  static ExclusiveOfferPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void Close() override;
  void OnClosed() override;

  // Empty until the first Open. Close and OnClosed do not reset it, so it goes on naming the last
  // offer.
  const std::optional<Offer>& ActiveOffer() const { return _activeOffer; }

 private:
  void InitializeOffer(const Offer& offer);
  void InitializeStoreOffer(const StoreProduct& product);
  void InitializeInAppOffer(const InAppProduct& product);
  void SetPriceToInGameCurrency(const Currency& price);
  void SetPriceToRealCurrency(std::string_view code, double price);
  // Takes the current price; the old one is derived from it and the discount.
  void SetPriceToOldAndNewRealCurrency(int discount, std::string_view code, double price);
  void SetDiscount(int discount, Color fill);
  void SetOfferImage();
  void ChangeColorOfPopup(Color color);
  void PlayBigStarAnimation();
  void ClearBigStarAnimations();
  void StartOfferTimer();
  void StopOfferTimer();
  Routine CountDown();
  void TimeEnded();
  void OnBuyButtonClicked();
  void OnPurchaseDone(bool isSuccess);
  void OnPurchaseResultOverlayClosed();
  void OnOfferImageReceived(const std::string& offerType);
  void RemoveOfferImage();

  // Parallel to _starHomes: star i flies to home i, so there must be a home for each star.
  std::vector<Handle<Object>> _bigStars;
  std::vector<Vec2> _starHomes;
  std::vector<Tween> _bigStarAnimations;
  std::vector<Handle<ui::Graphic>> _componentsThatWillBeAffectedFromColorChange;
  Handle<Object> _timerParent;
  Handle<ui::Label> _offerTimerText;
  Handle<ui::Label> _offerNameText;
  Handle<ui::Image> _offerImage;
  // Shown in place of _offerImage while the picture is missing.
  Handle<Object> _loadingField;
  Handle<Object> _oldPrice;
  Handle<ui::Label> _oldPriceText;
  Handle<ui::Label> _priceText;
  Handle<ui::Image> _priceIcon;
  Handle<Object> _arrowIcon;
  Handle<Object> _discountParent;
  Handle<ui::Image> _discountFillImage;
  Handle<ui::Label> _discountText;
  Handle<ui::Button> _buyButton;
  Handle<ShakeAndScale> _buyButtonShake;
  std::optional<Offer> _activeOffer;
  // Empty when no countdown is running.
  RoutineHandle _exclusiveOfferTimer;
  PendingStorePurchase _purchase;
  // Compared with the server's time, and set only for an offer whose ValidForHours is not 0.
  DateTime _expireDate;
  // Holds the subscriptions that last from Open to Close.
  Trackable _whileOpen;
  // Holds the wait for the purchase result overlay to be dismissed.
  Trackable _untilResultCloses;
  QenLog _log{"ExclusiveOfferParams", DebugLevels::Debug};
};

}  // namespace zubo
