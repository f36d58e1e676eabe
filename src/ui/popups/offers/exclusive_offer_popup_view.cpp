/*
 * Presents a single offer, which is either an in-app product priced in real money or a store
 * product priced in game currency. Open passes the offer to InitializeOffer, which keeps it in
 * _activeOffer, starts the countdown and branches by kind to fill in texts, picture, tint and
 * discount. Later events work from that kept offer: a focus change restarts the countdown, an
 * arriving picture reloads the image, and a tap on the buy button starts the purchase that fits
 * the kind. Close stops the motion, the countdown and the subscriptions, and OnClosed then lets go
 * of the picture.
 */
#include "ui/popups/offers/exclusive_offer_popup_view.h"

#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "foundation/motion/shake_and_scale.h"
#include "progression/offers/offer_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui/popups/offers/offer_texts.h"
#include "ui/store/store_buy_rule.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Colors = ColorTemplates::DictionarizedColors;

// Fallbacks for an offer type that has no entry in the colour tables.
constexpr Color DefaultTint = Color::Bytes(0, 226, 255, 255);
constexpr Color DefaultDiscountFill = Color::Bytes(255, 217, 2, 255);
// Seconds between a star's arrival and its second placing at home.
constexpr float StarHomeDelay = 0.3f;

// Serves all four colour tables, as it needs no more than a Find that returns a pointer, null when
// the key is absent.
template <class Table, class Key>
Color ColorOr(const Table& table, Key key, Color fallback) {
  const Color* color = table.Find(key);
  return color ? *color : fallback;
}

}  // namespace

// Expects params to hold ExclusiveOfferParams.
void ExclusiveOfferPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  InitializeOffer(params.As<ExclusiveOfferParams>().Offer);
  PlayBigStarAnimation();
  _buyButtonShake->SetOnStartAction([] { ShakeStarted.Raise(); });
  _buyButtonShake->SetEnabled(true);

  // Renewed before subscribing, so that handlers from an earlier showing do not stay beside the
  // new ones.
  _whileOpen.Renew();
  // CountDown reads the server's time once and then counts seconds by itself. Stopping it on a
  // focus change and starting it afresh when focus returns brings it back in step with the server.
  ZuBo::GameFocusChanged.Subscribe(&_whileOpen, [this](bool hasFocus, float) {
    StopOfferTimer();
    if (hasFocus) StartOfferTimer();
  });
  // The two kinds of product report success through separate events, and both lead to the same
  // ending.
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      &_whileOpen, [this](const InAppProduct&, bool) { OnPurchaseDone(true); });
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      &_whileOpen, [this](const StoreProduct&, bool) { OnPurchaseDone(true); });
  PurchaseResultController::PurchaseFailed.Subscribe(
      &_whileOpen, [this](StorePurchaseFailure) { OnPurchaseDone(false); });
}

void ExclusiveOfferPopupView::InitializeOffer(const Offer& offer) {
  // Kept before anything else happens: StartOfferTimer gives up without it, and SetOfferImage
  // dereferences it unchecked.
  _activeOffer = offer;
  const BaseProduct& product = BaseOf(offer);
  _timerParent->SetActive(product.ValidForHours != 0);
  // ValidForHours of 0 means no time limit, so the timer stays hidden and no countdown starts.
  // Otherwise _expireDate has to be set before StartOfferTimer, because CountDown works out the
  // time left from it.
  if (product.ValidForHours != 0) {
    _expireDate = product.ExpireDate;
    StartOfferTimer();
  }
  if (const auto* inApp = std::get_if<InAppProduct>(&offer)) return InitializeInAppOffer(*inApp);
  InitializeStoreOffer(std::get<StoreProduct>(offer));
}

void ExclusiveOfferPopupView::InitializeStoreOffer(const StoreProduct& product) {
  const std::string name = NameOf(product.StoreProductType);
  // The type's name is the preference key, so the shown state is recorded per offer type.
  engine::Preferences::SetInt(name, OfferController::Shown);
  _offerNameText->SetText(OfferTexts::Name(product));
  SetPriceToInGameCurrency(product.Price);
  SetOfferImage();
  ChangeColorOfPopup(ColorOr(Colors::StoreOfferColors, product.StoreProductType, DefaultTint));
  SetDiscount(product.DiscountPercentage, ColorOr(Colors::StoreOfferDiscountFillColors,
                                                  product.StoreProductType, DefaultDiscountFill));
}

void ExclusiveOfferPopupView::InitializeInAppOffer(const InAppProduct& product) {
  const Handle<InAppController> store = ZuBo::Instance()->InAppController;
  // Price and currency come from the platform store's listing. Without a controller or a listing
  // the method returns before the offer is recorded as shown.
  const platform::StoreProduct* listed =
      store ? store->GetStoreProduct(product.InAppProductType) : nullptr;
  if (!listed) return;
  engine::Preferences::SetInt(NameOf(product.InAppProductType), OfferController::Shown);
  _offerNameText->SetText(OfferTexts::Name(product));
  // The listed price is the one displayed as current in both cases; a discount adds an old price
  // worked out from it.
  if (product.DiscountPercentage != 0) {
    SetPriceToOldAndNewRealCurrency(product.DiscountPercentage, listed->IsoCurrencyCode,
                                    listed->LocalizedPrice);
  } else {
    SetPriceToRealCurrency(listed->IsoCurrencyCode, listed->LocalizedPrice);
  }
  SetOfferImage();
  ChangeColorOfPopup(ColorOr(Colors::InAppOfferColors, product.InAppProductType, DefaultTint));
  SetDiscount(product.DiscountPercentage, ColorOr(Colors::InAppOfferDiscountFillColors,
                                                  product.InAppProductType, DefaultDiscountFill));
}

// The three price setters share the same labels and icons, and each one switches the old price,
// arrow and price icon explicitly, so the layout of the previous offer does not linger.
void ExclusiveOfferPopupView::SetPriceToInGameCurrency(const Currency& price) {
  _oldPrice->SetActive(false);
  _arrowIcon->SetActive(false);
  _priceIcon->Host().SetActive(true);
  // Hard is tested first: a price with Hard 50 and Soft 900 shows 50 beside the crystal icon.
  if (price.Hard != 0) {
    _priceText->SetText(std::to_string(price.Hard));
    _priceIcon->SetSprite("ui/icon_crystal");
  } else if (price.Soft != 0) {
    _priceText->SetText(std::to_string(price.Soft));
    _priceIcon->SetSprite("ui/icon_banana");
  }
}

void ExclusiveOfferPopupView::SetPriceToRealCurrency(std::string_view code, double price) {
  _oldPrice->SetActive(false);
  _arrowIcon->SetActive(false);
  _priceIcon->Host().SetActive(false);
  _priceText->SetText(OfferTexts::Price(code, price));
}

void ExclusiveOfferPopupView::SetPriceToOldAndNewRealCurrency(int discount, std::string_view code,
                                                              double price) {
  _oldPrice->SetActive(true);
  _arrowIcon->SetActive(true);
  _priceIcon->Host().SetActive(false);
  // A price of 10.00 with a discount of 30 reads 13.00 as the old price and 10.00 as the new one.
  _oldPriceText->SetText(OfferTexts::OldPrice(code, price, discount));
  _priceText->SetText(OfferTexts::Price(code, price));
}

// A discount of 0 hides the whole badge and leaves its text and fill as they were.
void ExclusiveOfferPopupView::SetDiscount(int discount, Color fill) {
  _discountParent->SetActive(discount != 0);
  if (discount == 0) return;
  _discountFillImage->SetTint(fill);
  _discountText->SetText(OfferTexts::Discount(discount));
}

// Shows the picture if it can be had now, or else the loading field until OnOfferImageReceived
// calls this method again.
void ExclusiveOfferPopupView::SetOfferImage() {
  // Dropped first and taken again only while the picture is missing, so repeated calls leave at
  // most one subscription.
  OfferController::OfferImageReceived.Unsubscribe(this,
                                                  &ExclusiveOfferPopupView::OnOfferImageReceived);
  const Handle<OfferController> offers = ZuBo::Instance()->OfferController;
  // A missing controller is treated like a picture that has not arrived.
  const Sprite picture = offers ? offers->LoadOfferImage(TypeNameOf(*_activeOffer)) : Sprite();
  _loadingField->SetActive(!picture);
  _offerImage->Host().SetActive(static_cast<bool>(picture));
  if (picture) return _offerImage->SetSprite(picture);
  OfferController::OfferImageReceived.Subscribe(this,
                                                &ExclusiveOfferPopupView::OnOfferImageReceived);
}

void ExclusiveOfferPopupView::OnOfferImageReceived(const std::string& offerType) {
  // The event names the offer type it is for; pictures of other types are ignored.
  if (!_activeOffer || offerType != TypeNameOf(*_activeOffer)) return;
  SetOfferImage();
}

void ExclusiveOfferPopupView::RemoveOfferImage() {
  _offerImage->SetSprite(Sprite());
  _offerImage->Host().SetActive(false);
  _loadingField->SetActive(true);
}

// Each tint keeps its own alpha.
void ExclusiveOfferPopupView::ChangeColorOfPopup(Color color) {
  for (const Handle<ui::Graphic>& graphic : _componentsThatWillBeAffectedFromColorChange) {
    graphic->SetTint({color.R, color.G, color.B, graphic->Tint().A});
  }
}

// Sends the stars out from the origin to their homes. Earlier tweens are cleared first, so that no
// star is driven by two at once.
void ExclusiveOfferPopupView::PlayBigStarAnimation() {
  ClearBigStarAnimations();
  for (size_t i = 0; i < _bigStars.size(); ++i) {
    Object& star = *_bigStars[i];
    star.SetLocalPosition({0, 0});
    const Handle<Object> handle = _bigStars[i];
    const Vec2 home = _starHomes[i];
    // Once the tween is complete, a delayed call puts the star exactly at home again. That call is
    // bound to Forever and not to the popup, so it holds a handle and checks that the star still
    // exists.
    _bigStarAnimations.push_back(Tween::MoveLocal(star, home, StarSpreadSeconds)
                                     .Ease(Ease::OutQuint)
                                     .OnComplete(this, [handle, home] {
                                       CoroutineController::DoAfterGivenTime(
                                           StarHomeDelay, Forever, [handle, home] {
                                             if (handle) handle->SetLocalPosition(home);
                                           });
                                     }));
  }
}

void ExclusiveOfferPopupView::ClearBigStarAnimations() {
  for (const Tween& tween : _bigStarAnimations) tween.CancelWithCompletion();
  _bigStarAnimations.clear();
}

// Does nothing while a countdown is running, so Open and the focus handler cannot start two side
// by side.
void ExclusiveOfferPopupView::StartOfferTimer() {
  if (_exclusiveOfferTimer.IsRunning() || !_activeOffer) return;
  if (BaseOf(*_activeOffer).ValidForHours == 0) return;
  _exclusiveOfferTimer = CoroutineController::Instance().StartChildCoroutine(CountDown());
}

void ExclusiveOfferPopupView::StopOfferTimer() {
  CoroutineController::Instance().StopChildCoroutine(_exclusiveOfferTimer);
  // An emptied handle lets the next StartOfferTimer begin a new countdown.
  _exclusiveOfferTimer = {};
}

Routine ExclusiveOfferPopupView::CountDown() {
  // Exactly zero left is not treated as expired on arrival: the loop below is skipped and the
  // popup ends at once. A negative value is logged and ends after one second.
  TimeSpan left = _expireDate - Client::ServerTimeNow();
  if (left < TimeSpan::Zero()) {
    _log.Error("Exclusive Offer received an expired product.");
    co_await RealSeconds(1);
    co_return TimeEnded();
  }
  // Counts down in whole steps from the first reading. With 2.5 seconds left it shows 00:00:02,
  // 00:00:01 and 00:00:00, and ends after the third wait.
  for (; left > TimeSpan::Zero(); left -= TimeSpan::FromSeconds(1)) {
    _offerTimerText->SetText(OfferTexts::Countdown(left));
    co_await RealSeconds(1);
  }
  TimeEnded();
}

void ExclusiveOfferPopupView::TimeEnded() {
  // This runs inside the countdown itself, and Close calls StopOfferTimer. Emptying the handle
  // first keeps the routine from being told to stop itself before OfferExpired is raised.
  _exclusiveOfferTimer = {};
  // Copied before closing, so the event does not depend on what the popup holds afterwards.
  const std::optional<Offer> offer = _activeOffer;
  if (Nav::Popup()) Nav::Popup()->Close();
  if (offer) OfferExpired.Raise(*offer);
}

void ExclusiveOfferPopupView::OnBuyButtonClicked() {
  if (!_activeOffer) return;
  // In-app products go to the platform store, while store products are bought with game currency
  // through _purchase.
  if (const auto* inApp = std::get_if<InAppProduct>(&*_activeOffer)) {
    if (const Handle<InAppController> store = ZuBo::Instance()->InAppController)
      store->BuyItem(inApp->InAppProductType);
    return;
  }
  const StoreProduct& product = std::get<StoreProduct>(*_activeOffer);
  _purchase.Buy(product.StoreProductType, product.Price, StoreTab::Banana);
}

// The popup stays under the purchase result, and goes once that has been dismissed.
void ExclusiveOfferPopupView::OnPurchaseDone(bool isSuccess) {
  auto& closed = isSuccess ? PurchaseResultOverlayManager::PurchaseSuccessOverlayClosed
                           : PurchaseResultOverlayManager::PurchaseFailedOverlayClosed;
  // Held by its own Trackable, so it can be dropped without touching the subscriptions in
  // _whileOpen.
  closed.Subscribe(&_untilResultCloses, [this] { OnPurchaseResultOverlayClosed(); });
  _buyButtonShake->SetEnabled(false);
  // Left running, the countdown could reach its end and close the popup while the result is still
  // on screen.
  StopOfferTimer();
}

void ExclusiveOfferPopupView::OnPurchaseResultOverlayClosed() {
  _untilResultCloses.Renew();
  // Another popup may have become the active one by now, and that one must stay open.
  if (Nav::Popup() && Nav::Popup()->ActiveView().Get() == this) Nav::Popup()->Close();
}

void ExclusiveOfferPopupView::Close() {
  _buyButtonShake->SetEnabled(false);
  ClearBigStarAnimations();
  StopOfferTimer();
  // Ends the focus and purchase subscriptions made in Open; the next line does the same for a
  // result still awaited.
  _whileOpen.Renew();
  _untilResultCloses.Renew();
  PopupView::Close();
}

void ExclusiveOfferPopupView::OnClosed() {
  RemoveOfferImage();
  // This subscription is made on the view itself and not on _whileOpen, so renewing the Trackables
  // in Close does not cover it.
  OfferController::OfferImageReceived.Unsubscribe(this,
                                                  &ExclusiveOfferPopupView::OnOfferImageReceived);
  PopupView::OnClosed();
}

}  // namespace zubo
