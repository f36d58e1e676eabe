/*
 * Offers a stored or bought refill while a coroutine counts down to the next free point. Open
 * subscribes to the events that matter while the popup is up, and Close drops them. A click
 * switches the controls off until the server answers: failure switches them on again, while after
 * success the end of the energy animation dismisses the popup. A bought refill passes through
 * purchase, claim and use, in that order.
 */
#include "ui/popups/not_enough/not_enough_energy_popup_view.h"

#include "app_services/assets_container.h"
#include "app_services/tutorials/tutorial.h"
#include "foundation/coroutine_controller.h"
#include "foundation/formatting/format_extension.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/game_client.h"
#include "ui/kit/kit.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui/overlays/energy_clock.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

const Resource& Held() { return Client::AccountInfo.Resource; }

// Asks for each point that is due, and gives the time until the next.
TimeSpan CatchUpOnEnergy() {
  const DateTime now = Client::ServerTimeNow();
  const EnergyRegrowth regrowth = EnergyClock::RegrowthAt(now);
  // Room limits the requests: with a maximum of 10, 8 held and 3 intervals due, min(3, 2) asks
  // twice. At or above the maximum the loop does not run.
  const int64_t room = Client::GameConfig.MaximumEnergy - Held().Energy;
  for (int64_t i = 0; i < std::min(regrowth.Intervals, room); ++i) {
    Client::Game()->IncreaseEnergy(false);
  }
  return regrowth.NextPointOn - now;
}

}  // namespace

void NotEnoughEnergyPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  ShowRefillPrice();
  // OnOpened switches these on, so no click lands while the popup is still opening.
  SetControlsOn(false);
  // Coming back into focus starts the countdown afresh, which also asks for the points that fell
  // due in the meantime.
  ZuBo::GameFocusChanged.Subscribe(&_whileOpen, [this](bool hasFocus, float /*secondsAway*/) {
    hasFocus ? StartCountdown() : _countdown.Stop();
  });
  CurrencyOverlayManager::EnergyAnimationFinished.Subscribe(&_whileOpen, [this] { Dismiss(); });
  GameClient::EnergyRefillUsed.Subscribe(&_whileOpen,
                                         [this](OpResult result) { OnRefillUsed(result); });
  _watchAdButton->SetInteractable(true);
  Guidemark::Tutorial::TutorialStarted.Subscribe(&_whileOpen, [this](int tutorialId) {
    if (tutorialId == 16) _watchAdButton->SetInteractable(false);
  });
  StartCountdown();
}

void NotEnoughEnergyPopupView::OnOpened() {
  ZuBo::Instance()->UiController->CurrencyOverlayManager->ShowTimer(false);
  PopupView::OnOpened();
  SetControlsOn(true);
}

void NotEnoughEnergyPopupView::Close() {
  // Ends the focus subscription before the countdown stops, so that a focus change cannot start it
  // again.
  _whileOpen.Renew();
  // Any energy counts, whether it came from a refill, a video or the passing of time.
  IsSuccess = Held().Energy != 0;
  _countdown.Stop();
  PopupView::Close();
}

void NotEnoughEnergyPopupView::ShowRefillPrice() {
  // The price is kept even when a stored refill is shown, because BuyRefill falls back on it if
  // that refill is gone by the click.
  const StoreProduct* refill =
      Client::GameConfig.StoreProducts.Find(StoreProductType::EnergyRefill);
  _energyRefillPrice = refill ? std::optional(refill->Price) : std::nullopt;
  const auto show = [this](uint32_t amount, Sprite icon) {
    _priceText->SetText(FormatExtension::Grouped(amount));
    _priceImage->SetSprite(std::move(icon));
  };
  if (Held().EnergyRefillCount > 0 || !refill) return show(1, AssetsContainer::EnergyRefillIcon());
  if (refill->Price.Hard != 0) return show(refill->Price.Hard, AssetsContainer::HardCurrencyIcon());
  show(refill->Price.Soft, AssetsContainer::SoftCurrencyIcon());
}

void NotEnoughEnergyPopupView::SetControlsOn(bool areOn) {
  // Reads the price that ShowRefillPrice stores, so that has to run first.
  _refillButton->SetInteractable(areOn && (Held().EnergyRefillCount > 0 || _energyRefillPrice));
  SetCloseButtonVisibility(areOn);
}

void NotEnoughEnergyPopupView::OnRefillClicked() {
  SetControlsOn(false);
  Held().EnergyRefillCount > 0 ? UseRefill() : BuyRefill();
}

void NotEnoughEnergyPopupView::UseRefill() { Client::Game()->RefillEnergy(); }

void NotEnoughEnergyPopupView::OnRefillUsed(OpResult result) {
  if (result == OpResult::Success) return;
  ShowRefillPrice();
  SetControlsOn(true);
}

void NotEnoughEnergyPopupView::BuyRefill() {
  // The stored refill that the button was offered for may have gone meanwhile.
  if (!_energyRefillPrice) {
    ShowRefillPrice();
    return SetControlsOn(true);
  }
  if (!Held().IsEnoughFor(*_energyRefillPrice)) {
    return TakeDetour(NotEnoughCrystalParams(_energyRefillPrice->Hard),
                      PopupParams(ContentType::NotEnoughEnergyPopup, NavigationType::Queue));
  }
  // Tied to the popup object and not to _whileOpen, so closing the popup does not end the wait for
  // the answer.
  GameClient::StoreProductBought.Subscribe(this, &NotEnoughEnergyPopupView::OnStoreProductBought);
  // The refill goes to the account without the purchase result, and is used at once.
  if (const auto& purchases = ZuBo::Instance()->PurchaseResultController)
    purchases->ClaimRewardInstantly = true;
  Client::Game()->BuyStoreProduct(StoreProductType::EnergyRefill);
}

void NotEnoughEnergyPopupView::OnStoreProductBought(OpResult result, const StoreProduct* product) {
  GameClient::StoreProductBought.Unsubscribe(this, &NotEnoughEnergyPopupView::OnStoreProductBought);
  if (result != OpResult::Success || !product) return SetControlsOn(true);
  // The purchase result claims it a step later; the refill is used once it is in the account.
  GameClient::RewardClaimed.Subscribe(this, [this](const Reward&) {
    GameClient::RewardClaimed.UnsubscribeAll(this);
    UseRefill();
  });
}

void NotEnoughEnergyPopupView::StartCountdown() {
  // Open and a gain of focus both come here; a second coroutine would write the same label.
  if (_countdown.IsRunning()) return;
  _countdown = CoroutineController::Instance().StartChildCoroutine(CountDown());
}

Routine NotEnoughEnergyPopupView::CountDown() {
  if (EnergyClock::IsFull()) co_return;
  // A fixed end time is compared with the server clock on each round, so waits that run over a
  // second do not add up.
  const DateTime due = Client::ServerTimeNow() + CatchUpOnEnergy();
  for (TimeSpan left; (left = due - Client::ServerTimeNow()) > TimeSpan::Zero();) {
    _energyTimerText->SetText(EnergyClock::Format(left));
    co_await RealSeconds(1);
  }
  if (Held().Energy + 1 < Client::GameConfig.MaximumEnergy) Client::Game()->IncreaseEnergy(false);
  Dismiss();
}

}  // namespace zubo
