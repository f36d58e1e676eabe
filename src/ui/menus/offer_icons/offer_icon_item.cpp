/*
 * Runs one offer slot: the picture, the countdown and the tap. Initialize stores a copy of the
 * offer, shows the loading mark until a picture is there, and makes the host active. Timer starts
 * go through StartTimer, from Initialize, OnEnable and a return of focus, and CountDown ends in
 * TimeEnded, which hides the host and raises OfferExpired. OnDisable lets go of the sprite, so
 * OnEnable has to fetch it again.
 */
#include "ui/menus/offer_icons/offer_icon_item.h"

#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "progression/offers/offer_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/popups/offers/offer_texts.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

OfferController* Offers() { return ZuBo::Instance()->OfferController.Get(); }

}  // namespace

// The name depends on the offer's type alone, so two offers of one type share a picture.
std::string OfferIconItem::ImageNameOf(const Offer& offer) { return TypeNameOf(offer) + "Icon"; }

void OfferIconItem::Initialize(const Offer& product) {
  _offerField->SetActive(false);
  _loadingField->SetActive(true);
  _offerIconImage->SetSprite(Sprite());
  _offerTimerTransform->SetActive(false);
  // Must come before IconProduct is replaced, because a running CountDown keeps a reference into
  // it across its waits.
  StopTimer();
  IconProduct = product;
  // Ends the wait for the previous offer's picture, so that a reused slot listens for one offer at
  // a time.
  _whileWaitingForPicture.Renew();
  const Sprite picture = Offers() ? Offers()->LoadOfferImage(ImageNameOf(product)) : Sprite();
  if (!picture) {
    _log.Debug("Icon sprite is null");
    OfferController::OfferImageReceived.Subscribe(
        &_whileWaitingForPicture, [this](const std::string& name) { OnOfferImageReceived(name); });
  } else {
    SetPicture(picture);
  }
  if (BaseOf(product).ValidForHours != 0) {
    StartTimer();
  } else {
    _offerTimerTransform->SetActive(false);
  }
  Host().SetActive(true);
}

void OfferIconItem::SetPicture(Sprite picture) {
  _offerIconImage->SetSprite(std::move(picture));
  _offerField->SetActive(true);
  _loadingField->SetActive(false);
}

void OfferIconItem::OnOfferImageReceived(const std::string& name) {
  if (!IconProduct) return _log.Crashlytics(43, "IconProduct is null");
  // The event is shared by all icons, so each one picks out its own picture by name.
  if (name != ImageNameOf(*IconProduct)) return;
  _whileWaitingForPicture.Renew();
  if (Offers()) SetPicture(Offers()->LoadOfferImage(name));
}

void OfferIconItem::OnEnable() {
  StartTimer();
  if (IconProduct && Offers()) {
    if (Sprite cached = Offers()->LoadOfferImage(ImageNameOf(*IconProduct)))
      _offerIconImage->SetSprite(std::move(cached));
  }
  if (Nav::Popup())
    Nav::Popup()->Opened.Subscribe(WhileEnabled(this), &OfferIconItem::OnPopupOpened);
  // CountDown subtracts seconds without reading the clock again. Starting over when focus returns
  // takes the remaining time from the server clock anew, so time spent in the background is
  // counted.
  ZuBo::GameFocusChanged.Subscribe(WhileEnabled(this), [this](bool hasFocus, float) {
    if (hasFocus) return StartTimer();
    StopTimer();
  });
}

// The picture is the icon's own copy, read from the cache.
void OfferIconItem::OnDisable() {
  StopTimer();
  if (_offerIconImage) _offerIconImage->SetSprite(Sprite());
}

void OfferIconItem::Disable() {
  StopTimer();
  Host().SetActive(false);
}

void OfferIconItem::OnOfferIconButtonClicked() {
  if (Offers() && IconProduct) Offers()->ShowOffer(*IconProduct);
  _offerButton->SetInteractable(false);
}

// Undoes the lock that OnOfferIconButtonClicked puts on the button; other popups leave it as it
// is.
void OfferIconItem::OnPopupOpened(ContentType type) {
  if (type == ContentType::ExclusiveOfferPopup) _offerButton->SetInteractable(true);
}

// Stops first, so the slot has one countdown at most, however often Initialize, OnEnable and focus
// changes call this.
void OfferIconItem::StartTimer() {
  StopTimer();
  if (!IconProduct) return;
  _timer = CoroutineController::Instance().StartChildCoroutine(CountDown());
}

void OfferIconItem::StopTimer() {
  CoroutineController::Instance().StopChildCoroutine(_timer);
  _timer = {};
}

Routine OfferIconItem::CountDown() {
  if (!IconProduct) {
    _log.Error("Product is null");
    co_return;
  }
  const BaseProduct& product = BaseOf(*IconProduct);
  if (product.ValidForHours == 0) {
    _log.Debug("Offer has no expiration time. Returning..", "OfferIconTimer");
    _offerTimerTransform->SetActive(false);
    co_return;
  }
  _offerTimerTransform->SetActive(true);
  TimeSpan left = product.ExpireDate - Client::ServerTimeNow();
  if (left < TimeSpan::Zero()) {
    _log.Error("Offer already expired.", "OfferIconTimer");
    co_return TimeEnded();
  }
  // With 2.5 seconds left the label is set for 2.5, 1.5 and 0.5; the third wait brings `left` to
  // -0.5 and the loop ends. Exactly zero skips the loop and goes straight to TimeEnded.
  while (left > TimeSpan::Zero() && _offerTimerText) {
    _offerTimerText->SetText(OfferTexts::Countdown(left));
    co_await RealSeconds(1);
    left -= TimeSpan::FromSeconds(1);
  }
  TimeEnded();
}

void OfferIconItem::TimeEnded() {
  // Cleared before the host is hidden: this runs inside the countdown itself, and OnDisable's
  // StopTimer must not find a handle to it.
  _timer = {};
  Host().SetActive(false);
  if (!IconProduct) return;
  try {
    OfferExpired.Raise(*IconProduct);
  } catch (const std::exception& error) {
    _log.Crashlytics(126, fmt::format("Message:{}", error.what()));
    _log.Crashlytics(126, "Inner Exception:");
  }
}

}  // namespace zubo
