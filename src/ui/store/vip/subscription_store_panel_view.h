// The store's VIP page: the weekly subscription's benefits, its price inside the legal text, and a
// shaking buy button; or, when the platform's store cannot sell, a panel that says so.
#pragma once

#include "engine/ui/geometry.h"
#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "platform/store.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace zubo {

class InAppNotAvailablePanelView;
class ShakeAndScale;

// VIP's benefits beside a crown, on an inset plate that fills `parent` within `margins`; the VIP
// page and the subscription offer show them alike. The plate must be 240 wider than the text.
// Returns the text that lists them.
ui::Label& AddSubscriptionBenefits(Object& parent, ui::Insets margins, float textWidth);

class SubscriptionStorePanelView : public Component {
 public:
  static inline Event<> ShakeStarted;

  static void Build(Object& page);

  void Initialize();
  void SetText();
  void PlayBuyButtonAnimation();
  void OnStoreProductsListReceiveFailed(platform::StoreInitFailure reason);
  void OnClick();
  // Close the store, show the page, and bring the store back on this page when the page closes.
  void OnTermsOfUseClicked();
  void OnPrivacyPolicyClicked();

  Handle<ui::Label> PriceText;
  Handle<ui::Label> DurationText;
  Handle<ui::Label> Benefits;
  Handle<ui::Label> BuyText;
  Handle<zubo::InAppNotAvailablePanelView> InAppNotAvailablePanelView;
  Handle<Object> InAppAvailableContainer;
  Handle<ui::Button> _buyButton;
  Handle<ShakeAndScale> _buyButtonShake;
  Handle<Object> _layouter;
  Handle<ui::Label> _subscriptionInfoText;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowWebPageInsteadOfStore(int32_t pageType);

  QenLog _log{"SubscriptionStorePanelView", DebugLevels::Debug};
};

}  // namespace zubo
