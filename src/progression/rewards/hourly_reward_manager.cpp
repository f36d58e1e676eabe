/*
 * Runs the button of the hourly reward as a cycle of waiting, ready and claimed. A coroutine
 * counts down to the due time, then enables the button; a successful claim starts it again. It is
 * stopped when the component is disabled, the focus is lost or the connection drops, and each new
 * start works out the remaining time afresh from the account and the server's clock. The handle of
 * the running coroutine is the shared state that keeps two countdowns from running at once.
 */
#include "progression/rewards/hourly_reward_manager.h"

#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "foundation/motion/levitate.h"
#include "foundation/motion/shake_and_scale.h"
#include "models/economy/prizes.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"

namespace zubo {

// The qualified name is needed: inside the class, the plain name would find this one-parameter
// method and hide the namespace's function.
int HourlyRewardManager::CalculateHourlyReward(uint8_t level) {
  return static_cast<int>(
      zubo::CalculateHourlyReward(level, Client::GameConfig.HourlyRewardConstant));
}

std::string HourlyRewardManager::SecToString(int seconds) {
  constexpr int SecondsAnHour = 3600;
  constexpr int SecondsAMinute = 60;
  const int hours = seconds / SecondsAnHour;
  const int rest = seconds % SecondsAnHour;
  const int minutes = rest / SecondsAMinute;
  // The seconds are dropped from one hour on, so 3599 gives "59:59" and 3600 gives "01:00", the
  // same text as 60.
  if (hours > 0) return fmt::format("{:02}:{:02}", hours, minutes);
  return fmt::format("{:02}:{:02}", minutes, rest % SecondsAMinute);
}

void HourlyRewardManager::OnCreate() {
  ZuBo::GameFocusChanged.Subscribe(this, &HourlyRewardManager::OnGameFocusChanged);
  Localization::LanguageChanged.Subscribe(
      this, [this] { TimerText->SetText(Localization::Translate("CommonTerms/READY")); });
}

void HourlyRewardManager::OnEnable() {
  // Kept while the button is hidden, so that a reconnection is heard whenever it comes.
  const Handle<GameClient> game = Client::Game();
  if (game && game != _listenedClient) {
    // Remembered so that enabling again with the same client adds no second subscription, while a
    // different client gets its own.
    _listenedClient = game;
    game->ConnectionStatusChanged.Subscribe(this, &HourlyRewardManager::OnConnectionStatusChanged);
  }
  // Off until the countdown says otherwise. If the reward is already due, the coroutine skips its
  // loop and turns the button on itself.
  Button->SetInteractable(false);
  SetWaitingState();
  StartCountDown();
}

void HourlyRewardManager::OnDisable() { StopCountDown(); }

void HourlyRewardManager::StartCountDown() {
  if (_countDown.IsRunning()) return;
  _countDown = CoroutineController::Instance().StartChildCoroutine(CountDown());
}

void HourlyRewardManager::StopCountDown() {
  if (_countDown) _countDown.Stop();
  // The empty handle lets the next start pass its running check.
  _countDown = {};
}

Routine HourlyRewardManager::CountDown() {
  AmountText->SetText(std::to_string(CalculateHourlyReward(Client::PlayerProfile.Level)));
  const DateTime due = Client::AccountInfo.HourlyRewardLastClaimedOn +
                       TimeSpan::FromMinutes(Client::GameConfig.HourlyRewardInterval);
  // The time left is read once and then lowered by hand, which is why a return of focus restarts
  // the routine. With 2.5 seconds left it shows "00:02", "00:01" and "00:00", and is ready after
  // the third wait.
  for (double left = (due - Client::ServerTimeNow()).TotalSeconds(); left > 0; left -= 1) {
    TimerText->SetText(SecToString(static_cast<int>(left)));
    co_await RealSeconds(1);
  }
  Button->SetInteractable(true);
  TimerText->SetText(Localization::Translate("CommonTerms/READY"));
  SetReadyState();
  _countDown = {};
}

void HourlyRewardManager::SetReadyState() {
  const Handle<PopupManager> popups = Nav::Popup();
  const bool isStoreShown = popups && popups->ActiveType() == ContentType::StorePopup;
  // TODO(Tutorial): nor while a tutorial plays.
  if (HourlyRewardReady.SubscriberCount() > 0 && isStoreShown) HourlyRewardReady.Raise();
  if (ReadyLevitation) ReadyLevitation->SetEnabled(true);
  if (ReadyShake) ReadyShake->SetEnabled(true);
  SetPartsAlpha(1);
}

// Changes the look only; whether the button can be pressed is left to the callers.
void HourlyRewardManager::SetWaitingState() {
  if (ReadyLevitation) ReadyLevitation->SetEnabled(false);
  if (ReadyShake) ReadyShake->SetEnabled(false);
  SetPartsAlpha(WaitingAlpha);
}

void HourlyRewardManager::SetPartsAlpha(float alpha) {
  for (const Handle<ui::Graphic>& part : ColorChangedParts) {
    if (part) part->SetAlpha(alpha);
  }
}

void HourlyRewardManager::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  StopCountDown();
  // Repeated disconnections leave one subscription, not several.
  GameClient::Authenticated.Unsubscribe(this, &HourlyRewardManager::OnAuthenticated);
  GameClient::Authenticated.Subscribe(this, &HourlyRewardManager::OnAuthenticated);
}

void HourlyRewardManager::OnAuthenticated(bool isSuccess) {
  // A failed login keeps the subscription, so a later success still restarts the countdown.
  if (!isSuccess) return;
  GameClient::Authenticated.Unsubscribe(this, &HourlyRewardManager::OnAuthenticated);
  // While the button is hidden nothing starts here; OnEnable does it when the button is shown.
  if (IsActiveAndEnabled()) StartCountDown();
}

void HourlyRewardManager::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  if (!hasFocus) return StopCountDown();
  if (!IsActiveAndEnabled()) return;
  SetWaitingState();
  StartCountDown();
}

void HourlyRewardManager::OnHourlyRewardButtonClicked() {
  // Disabled before the request goes out, so that a second press cannot send another claim while
  // the answer is awaited.
  Button->SetInteractable(false);
  GameClient::HourlyRewardClaimed.Subscribe(this, &HourlyRewardManager::OnHourlyRewardClaimed);
  Client::Game()->ClaimHourlyReward();
}

void HourlyRewardManager::OnHourlyRewardClaimed(OpResult result, const Reward* /*reward*/) {
  GameClient::HourlyRewardClaimed.Unsubscribe(this, &HourlyRewardManager::OnHourlyRewardClaimed);
  if (result != OpResult::Success) {
    _log.Warning(fmt::format("Not claimed: {}", result), "OnHourlyRewardClaimed");
    Button->SetInteractable(true);
    return;
  }
  SetWaitingState();
  // The countdown reads the last claim time again, so the account must already hold the new one
  // when this event arrives.
  StartCountDown();
}

}  // namespace zubo
