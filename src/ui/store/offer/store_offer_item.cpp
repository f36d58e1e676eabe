/*
 * Shows one offer, runs its countdown and starts its purchase. Initialize looks the offer up,
 * copies it and fills the labels, then activates the object; that activation leads to OnEnable,
 * which loads the picture and starts the countdown. Disable empties the cell and deactivates it,
 * so the same cell can be filled again with an offer of the other kind. Initialize sets one of the
 * two product types and clears the other, and an empty cell has neither. When the countdown ends,
 * OfferExpired tells the page.
 */
#include "ui/store/offer/store_offer_item.h"

#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "progression/offers/offer_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/popups/offers/offer_texts.h"
#include "ui/store/store_buy_rule.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Colors = ColorTemplates::DictionarizedColors;

constexpr std::string_view ExpiringSoon = "EXPIRING SOON!";

template <class Table, class Key>
Color ColorOr(const Table& table, Key key, Color fallback) {
  const Color* color = table.Find(key);
  return color ? *color : fallback;
}

OfferController* Offers() { return ZuBo::Instance()->OfferController.Get(); }

}  // namespace

void StoreOfferItem::OnCreate() {
  Localization::LanguageChanged.Subscribe(this, &StoreOfferItem::OnLanguageChanged);
}

// The name is the key both for loading the picture and for matching an incoming one; an empty cell
// gives an empty name.
std::string StoreOfferItem::TypeName() const {
  if (InAppProductType != zubo::InAppProductType{}) return NameOf(InAppProductType);
  if (StoreProductType != zubo::StoreProductType{}) return NameOf(StoreProductType);
  return {};
}

void StoreOfferItem::Initialize(zubo::InAppProductType type, bool isBannerOffer) {
  const Handle<InAppController> purchases = ZuBo::Instance()->InAppController;
  const platform::StoreProduct* listed = purchases ? purchases->GetStoreProduct(type) : nullptr;
  const InAppProduct* offer = Client::AccountInfo.ActiveInAppOffers.Find(type);
  // Both lookups are checked before anything is written. The store's listing gives the price and
  // currency, the account's offer the discount and end date.
  if (!listed) return _log.Error("Product is null.");
  if (!offer) return _log.Error("InAppOffer is null.");
  OfferProduct = *offer;
  // Set before the price, because the discount badge takes its colour from this type.
  InAppProductType = type;
  StoreProductType = {};
  _isBannerOffer = isBannerOffer;
  ItemName->SetText(OfferTexts::Name(*OfferProduct));
  NextResetDate = offer->ExpireDate;
  Timer->SetActive(offer->ValidForHours != 0);
  if (_isBannerOffer) {
    if (offer->ValidForHours != 0) {
      StartOfferTimer();
    } else {
      // StartOfferTimer returns early for an offer without a time limit and would leave an older
      // countdown running, so it is stopped here.
      StopOfferTimer();
    }
  }
  BackgroundImage->SetTint(ColorOr(Colors::InAppOfferColors, type, DefaultBackground));
  if (offer->DiscountPercentage != 0) {
    SetPriceToOldAndNewRealCurrency(offer->DiscountPercentage, listed->IsoCurrencyCode,
                                    listed->LocalizedPrice);
  } else {
    SetPriceToRealCurrency(listed->IsoCurrencyCode, listed->LocalizedPrice);
  }
  // This comes last because OnEnable reads the type, the offer and NextResetDate. A countdown
  // already started above is replaced there, not doubled.
  Host().SetActive(true);
}

void StoreOfferItem::Initialize(zubo::StoreProductType type, bool isBannerOffer) {
  const StoreProduct* offer = Client::AccountInfo.ActiveStoreOffers.Find(type);
  if (!offer) return _log.Error("Store product is null.");
  OfferProduct = *offer;
  StoreProductType = type;
  InAppProductType = {};
  _isBannerOffer = isBannerOffer;
  ItemName->SetText(OfferTexts::Name(*OfferProduct));
  Timer->SetActive(offer->ValidForHours != 0);
  NextResetDate = offer->ExpireDate;
  BackgroundImage->SetTint(ColorOr(Colors::StoreOfferColors, type, DefaultBackground));
  const Sprite picture = Offers() ? Offers()->LoadOfferImage(NameOf(type)) : Sprite();
  if (picture) {
    ItemImage->SetSprite(picture);
    SetVisibiltyOfLoading(false);
  } else {
    // The cell listens for it once it is shown, below.
    SetVisibiltyOfLoading(true);
    _log.Debug("Offer sprite is null: " + NameOf(type));
  }
  SetPriceToInGameCurrency(offer->Price);
  Host().SetActive(true);
}

void StoreOfferItem::OnEnable() {
  ZuBo::GameFocusChanged.Subscribe(WhileEnabled(this), &StoreOfferItem::OnGameFocusChanged);
  OfferController::OfferImageReceived.Subscribe(
      WhileEnabled(this), &StoreOfferItem::OfferControllerOnOfferImageReceived);
  // OnDisable drops the picture and stops the countdown, so each activation has to bring both
  // back.
  SetOfferImage();
  StartOfferTimer();
}

void StoreOfferItem::OnDisable() {
  RemoveOfferImage();
  StopOfferTimer();
}

void StoreOfferItem::Disable() {
  InAppProductType = {};
  StoreProductType = {};
  OfferProduct.reset();
  _isBannerOffer = false;
  Host().SetActive(false);
}

void StoreOfferItem::SetOfferImage() {
  const std::string name = TypeName();
  if (name.empty()) {
    _log.Error("Offer type is null, cannot set image.");
    return SetVisibiltyOfLoading(true);
  }
  const Sprite picture = Offers() ? Offers()->LoadOfferImage(name) : Sprite();
  if (!picture) {
    _log.Debug("Sprite is null.");
    return SetVisibiltyOfLoading(true);
  }
  ItemImage->SetSprite(picture);
  SetVisibiltyOfLoading(false);
}

// The picture is the cell's own copy, read from the cache.
void StoreOfferItem::RemoveOfferImage() {
  if (ItemImage) ItemImage->SetSprite(Sprite());
}

void StoreOfferItem::OfferControllerOnOfferImageReceived(const std::string& offerType) {
  // The event carries the name of whichever offer's picture arrived, so names other than this
  // cell's are ignored.
  if (offerType.empty() || offerType != TypeName()) return;
  OfferController::OfferImageReceived.Unsubscribe(
      this, &StoreOfferItem::OfferControllerOnOfferImageReceived);
  if (Offers()) ItemImage->SetSprite(Offers()->LoadOfferImage(offerType));
  SetVisibiltyOfLoading(false);
}

void StoreOfferItem::SetVisibiltyOfLoading(bool visible) {
  _loadingField->SetActive(visible);
  _infoField->SetActive(!visible);
}

// Each of the three price methods switches the badge, old price and icon on or off, because a
// reused cell may still show those of its last offer.
void StoreOfferItem::SetPriceToRealCurrency(std::string_view isoCurrencyCode, double price) {
  _discountParent->SetActive(false);
  OldPriceGroup->SetActive(false);
  PriceIcon->Host().SetActive(false);
  PriceText->SetText(OfferTexts::Price(isoCurrencyCode, price));
}

void StoreOfferItem::SetPriceToOldAndNewRealCurrency(int discount, std::string_view isoCurrencyCode,
                                                     double price) {
  _discountParent->SetActive(true);
  OldPriceGroup->SetActive(true);
  PriceIcon->Host().SetActive(false);
  _discountText->SetText(OfferTexts::Discount(discount));
  _discountFillImage->SetTint(
      ColorOr(Colors::InAppOfferDiscountFillColors, InAppProductType, DefaultDiscountFill));
  OldPriceText->SetText(OfferTexts::OldPrice(isoCurrencyCode, price, discount));
  PriceText->SetText(OfferTexts::Price(isoCurrencyCode, price));
}

void StoreOfferItem::SetPriceToInGameCurrency(const Currency& price) {
  _discountParent->SetActive(false);
  OldPriceGroup->SetActive(false);
  PriceIcon->Host().SetActive(true);
  // Only one currency is shown, Hard first: a price of 50 Hard and 200 Soft reads 50 beside a
  // crystal.
  if (price.Hard != 0) {
    PriceText->SetText(std::to_string(price.Hard));
    PriceIcon->SetSprite("ui/icon_crystal");
  } else if (price.Soft != 0) {
    PriceText->SetText(std::to_string(price.Soft));
    PriceIcon->SetSprite("ui/icon_banana");
  }
}

void StoreOfferItem::OnLanguageChanged() {
  if (!OfferProduct) return;
  ItemName->SetText(OfferTexts::Name(*OfferProduct));
  const int discount = BaseOf(*OfferProduct).DiscountPercentage;
  if (_discountText) _discountText->SetText(OfferTexts::Discount(discount));
}

void StoreOfferItem::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  // CountDown reads the server time only when it starts, so coming back restarts it: with 10
  // minutes left and 3 spent away, it goes on from 7.
  if (hasFocus) return StartOfferTimer();
  StopOfferTimer();
}

void StoreOfferItem::StartOfferTimer() {
  if (!OfferProduct) return _log.Error("Offer product is null.");
  if (BaseOf(*OfferProduct).ValidForHours == 0) return;
  // Without this stop a second start would leave two countdowns writing the same label.
  StopOfferTimer();
  _storeOfferTimer = CoroutineController::Instance().StartChildCoroutine(CountDown());
}

void StoreOfferItem::StopOfferTimer() {
  CoroutineController::Instance().StopChildCoroutine(_storeOfferTimer);
  _storeOfferTimer = {};
}

Routine StoreOfferItem::CountDown() {
  // The label is set before each wait: with 2.5 seconds left it is set for 2.5, 1.5 and 0.5, and
  // the end comes after the third wait. An offer already past its date skips the loop and ends at
  // once.
  TimeSpan remaining = NextResetDate - Client::ServerTimeNow();
  while (remaining > TimeSpan::Zero()) {
    TimerText->SetText(OfferTexts::Countdown(remaining));
    co_await RealSeconds(1);
    remaining -= TimeSpan::FromSeconds(1);
  }
  TimeEnded();
}

void StoreOfferItem::TimeEnded() {
  // The handle is cleared before the event, since the page answers by disabling cells, and
  // StopOfferTimer would otherwise be asked to stop the very routine that is raising it.
  _storeOfferTimer = {};
  TimerText->SetText(std::string(ExpiringSoon));
  if (OfferProduct) OfferExpired.Raise(*OfferProduct);
}

void StoreOfferItem::OnClick() {
  Audio::Play("Menu_ToggleButton");
  if (InAppProductType != zubo::InAppProductType{}) return StoreBuyRule::Buy(InAppProductType);
  if (StoreProductType == zubo::StoreProductType{} || !OfferProduct) return;
  // std::get finds a StoreProduct here because the Initialize that sets StoreProductType also
  // stores one in OfferProduct.
  _purchase.Buy(StoreProductType, std::get<StoreProduct>(*OfferProduct).Price, StoreTab::Banana);
}

}  // namespace zubo
