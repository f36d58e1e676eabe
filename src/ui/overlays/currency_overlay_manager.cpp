/*
 * Ties the currency bar to the account: changes of resources, connection, authentication and focus
 * become counting figures, a moving energy bar and the start or stop of two timers. A resource
 * change passes through OnResourceChanged to the counters and to ChangeEnergyBarWithAnimation,
 * which moves the bar from the old energy to what the account holds now. From the loss of the
 * connection until authentication succeeds, _oldEnergyBeforeConnection holds a value, and resource
 * and focus changes are passed over. OnAuthenticated then clears it and redraws the bar from the
 * account.
 */
#include "ui/overlays/currency_overlay_manager.h"

#include "app_services/tutorials/tutorial.h"
#include "progression/account_conversion_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/overlays/currency_counter.h"

namespace zubo {
namespace {

constexpr float EnergyRiseSeconds = 1;
constexpr float EnergyFallSeconds = 0.5f;

int EnergyHeld() { return Client::AccountInfo.Resource.Energy; }

}  // namespace

void CurrencyOverlayManager::OnCreate() {
  FollowNavigation();
  FollowAccount();
  ZuBo::GameFocusChanged.Subscribe(this, &CurrencyOverlayManager::OnGameFocusChanged);
  for (const auto& counter : {_bananas, _crystals, _pvpBadges, _refills}) {
    // Both names bind to static events, so the lambdas below can keep references to them after the
    // loop has ended.
    const auto& started = counter == _refills ? RefillAnimationStarted : CurrencyAnimationStarted;
    const auto& ended = counter == _refills ? RefillAnimationFinished : CurrencyAnimationFinished;
    counter->Started.Subscribe(
        Forever, [&started](QenNumberType kind, bool isRising) { started.Raise(kind, isRising); });
    counter->Finished.Subscribe(Forever, [&ended](QenNumberType kind) { ended.Raise(kind); });
  }
}

void CurrencyOverlayManager::FollowAccount() {
  const Resource& resource = Client::AccountInfo.Resource;
  resource.ResourceEarned.Subscribe(
      this, [this](const Resource& delta) { OnResourceChanged(delta, true); });
  resource.ResourceSpent.Subscribe(
      this, [this](const Resource& delta) { OnResourceChanged(delta, false); });
  Client::Game()->ConnectionStatusChanged.Subscribe(this, [this](ConnectionStatus status) {
    if (status == ConnectionStatus::Disconnected) OnDisconnected();
  });
  GameClient::Authenticated.Subscribe(this, &CurrencyOverlayManager::OnAuthenticated);
  UIController::CurrencyRefreshRequested.Subscribe(this, [this] { InitializeUiElements(); });
  Guidemark::Tutorial::TutorialStarted.Subscribe(this, &CurrencyOverlayManager::OnTutorialStarted);
  Guidemark::Tutorial::TutorialStopped.Subscribe(this, &CurrencyOverlayManager::OnTutorialStopped);
  GameClient::HourlyRewardClaimed.Subscribe(this, [this](OpResult result, const Reward*) {
    if (result != OpResult::Success) return;
    _hourlyRewardNotification->SetActive(false);
    StartHourlyTimer();
  });
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(this, [this] {
    // A running timer keeps the due time it worked out when it began. Without this stop,
    // StartHourlyTimer would return early and the wait would go on towards the old time.
    _hourlyTimer.Stop();
    StartHourlyTimer();
  });
}

void CurrencyOverlayManager::OnEnable() {
  _currencySettings = BuildCurrencySettings();
  InitializeUiElements(EnergyRiseSeconds);
  StartEnergyCountdown();
}

void CurrencyOverlayManager::InitializeUiElements(float animationTime) {
  for (const auto& counter : {_bananas, _crystals, _pvpBadges, _refills}) counter->Reset();
  ShowEnergy(EnergyHeld());
  ChangeEnergyBarWithAnimation(EnergyHeld(), animationTime);
}

void CurrencyOverlayManager::OnResourceChanged(const Resource& delta, bool isRising) {
  if (_oldEnergyBeforeConnection) return;
  const bool isInstant = _animatedPanel && _panelAnimationsSkipped;
  // One skip covers one change: isInstant is already fixed for this call, and the next change
  // counts step by step again.
  if (isInstant) ForgetPanelAnimations();

  const auto change = [&](CurrencyCounter& counter, int64_t amount) {
    if (amount != 0) isInstant ? counter.SetAtOnce() : counter.Count(isRising);
  };
  change(*_bananas, delta.Currency.Soft);
  change(*_crystals, delta.Currency.Hard);
  change(*_pvpBadges, delta.Currency.Pvp);
  change(*_refills, delta.EnergyRefillCount);

  if (delta.Energy == 0) return;
  // The account already holds the new amount, so the old one is worked back from it. With 12 held
  // after earning 5 the bar runs from 7 to 12; with 7 held after spending 5 it runs from 12 to 7.
  if (isRising) return ChangeEnergyBarWithAnimation(EnergyHeld() - delta.Energy, EnergyRiseSeconds);
  ChangeEnergyBarWithAnimation(EnergyHeld() + delta.Energy, EnergyFallSeconds);
}

void CurrencyOverlayManager::OnDisconnected() {
  _oldEnergyBeforeConnection = EnergyHeld();
  _energyCountdown.Stop();
}

void CurrencyOverlayManager::OnAuthenticated(bool isSuccess) {
  if (!isSuccess) return;
  // Taking the value out also lets OnResourceChanged and OnGameFocusChanged work again. After a
  // failed authentication it stays set.
  const int oldEnergy = std::exchange(_oldEnergyBeforeConnection, std::nullopt).value_or(0);
  // StartEnergyCountdown leaves a running countdown alone, so this one must end before
  // InitializeUiElements can begin a fresh one.
  _energyCountdown.Stop();
  InitializeUiElements(0);
  if (oldEnergy != 0) ChangeEnergyBarWithAnimation(oldEnergy, EnergyFallSeconds);
}

void CurrencyOverlayManager::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  if (_oldEnergyBeforeConnection) return;
  if (hasFocus) {
    StartEnergyCountdown();
    StartHourlyTimer();
  } else {
    _energyCountdown.Stop();
    _hourlyTimer.Stop();
  }
}

}  // namespace zubo
