/*
 * Compares the needed bananas with the cached account: a request below the held balance completes
 * unseen, and otherwise a video and a crystal exchange are offered. The server's answer to an
 * exchange is kept until the popup closes, then applied to the cached account just before the
 * close callback. A failed exchange can lead to the store and back.
 */
#include "ui/popups/not_enough/not_enough_banana_popup_view.h"

#include "foundation/formatting/format_extension.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/kit.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

const Currency& Held() { return Client::AccountInfo.Resource.Currency; }

uint16_t CrystalsFor(int64_t bananas) {
  // The floor of 1 keeps a zero rate from dividing. Adding rate - 1 rounds up: 250 bananas at a
  // rate of 100 give 349 / 100 = 3 crystals. The result lies between 1 and 65535, so even a
  // shortfall of zero yields 1.
  const int64_t rate = std::max<int>(Client::GameConfig.CrystalToBananaRate, 1);
  return static_cast<uint16_t>(std::clamp<int64_t>((bananas + rate - 1) / rate, 1, UINT16_MAX));
}

}  // namespace

void NotEnoughBananaPopupView::Open(const PopupParams& params) {
  const auto* request = params.TryAs<NotEnoughBananaParams>();
  _neededAmount = request ? request->NeededAmount : Held().Soft;
  if (_neededAmount < Held().Soft) return CompleteUnseen(params);
  ShowOffers();
  PopupView::Open(params);
}

// The bananas have come in while the request waited.
void NotEnoughBananaPopupView::CompleteUnseen(const PopupParams& params) {
  // The popup goes through opening and closing with its host hidden. IsSuccess has to be set
  // before OnClosed, where the close callback runs.
  Initialize(params);
  Host().SetActive(false);
  OnOpened();
  Nav::Popup()->ContentManagerBase::Close();
  IsSuccess = true;
  OnClosed();
}

void NotEnoughBananaPopupView::ShowOffers() {
  const int64_t missing = Shortfall(_neededAmount, Held().Soft);
  const Reward forVideo = Client::GameConfig.AdRewards.ValueOr(AdReason::Banana, {});
  _crystalPrize = CrystalsFor(missing);
  _message->SetText(FormatExtension::Grouped(missing));
  _rewardAmountText->SetText(FormatExtension::Grouped(forVideo.Resource.Currency.Soft));
  _buyingCrystalAmountText->SetText(FormatExtension::Grouped(_crystalPrize));
  // Too few crystals alone do not lock the button while a store exists, since a failed exchange
  // then leads there.
  _buyWithCrystalButton->SetLocked(Held().Hard < _crystalPrize &&
                                   !Nav::Popup()->Defines(ContentType::StorePopup));
}

void NotEnoughBananaPopupView::OnBuyWithCrystalButtonClick() {
  // One request at a time: a second click would subscribe the handler again and send another
  // exchange.
  _buyWithCrystalButton->SetInteractable(false);
  GameClient::ExchangedBananaForCrystal.Subscribe(this, &NotEnoughBananaPopupView::OnExchanged);
  Client::Game()->ExchangeCrystalForBanana(_crystalPrize);
}

void NotEnoughBananaPopupView::OnExchanged(OpResult result, uint32_t spentCrystals,
                                           uint32_t earnedBananas) {
  GameClient::ExchangedBananaForCrystal.Unsubscribe(this, &NotEnoughBananaPopupView::OnExchanged);
  const bool isSuccess = result == OpResult::Success;
  if (isSuccess) _exchangeCurrency = Currency{.Soft = earnedBananas, .Hard = spentCrystals};
  // The player may have left before the answer came.
  if (!Host().IsActive()) return MirrorExchange();

  IsSuccess = isSuccess;
  if (isSuccess || !Nav::Popup()->Defines(ContentType::StorePopup)) return Dismiss();
  TakeDetour(StorePopupParams(StoreTab::Crystal, LeagueId::Amateur, NavigationType::Queue),
             NotEnoughBananaParams(_neededAmount));
}

// The bananas come first, since the close callback may spend them at once.
void NotEnoughBananaPopupView::OnClosed() {
  MirrorExchange();
  PopupView::OnClosed();
}

void NotEnoughBananaPopupView::MirrorExchange() {
  // Taken out in one step, so that a second call finds nothing and the exchange is not booked
  // twice.
  const std::optional<Currency> exchange = std::exchange(_exchangeCurrency, std::nullopt);
  if (!exchange) return;
  Client::Game()->SpendResource(Currency{.Hard = exchange->Hard});
  Client::Game()->EarnResource(Currency{.Soft = exchange->Soft}, false);
}

}  // namespace zubo
