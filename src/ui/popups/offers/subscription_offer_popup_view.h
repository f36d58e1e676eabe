// Advertises the weekly VIP subscription between game screens: its benefits, its price, the legal
// text that quotes the price, and a shaking buy button. Opening it records when it was shown, so
// that the offer comes at most once a day.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class ShakeAndScale;

class SubscriptionOfferPopupView : public PopupView {
 public:
  static inline Event<> ShakeStarted;

  static SubscriptionOfferPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void Close() override;
  void OnClosed() override;

 private:
  void OnCreate() override { SetText(); }
  void SetText();
  void OnBuyButtonClicked();
  void OnPurchaseSucceeded();
  // The page in place of the popup, which comes back with the caller's close callback after it.
  void OnWebPageClicked(int32_t pageType);
  void OnPurchaseResultOverlayClosed();

  Handle<ui::Label> _priceText;
  Handle<ui::Label> _durationText;
  Handle<ui::Label> _benefits;
  Handle<ui::Label> _subscriptionInfoText;
  Handle<ui::Button> _buyButton;
  Handle<ShakeAndScale> _buyButtonShake;
  Handle<ui::Label> _buyText;
  Trackable _whileOpen;
  Trackable _untilResultCloses;
  QenLog _log{"SubscriptionOfferPopupView", DebugLevels::Debug};
};

}  // namespace zubo
