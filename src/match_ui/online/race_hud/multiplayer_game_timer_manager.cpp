/*
 * Shows the time left in a match as text, reading it from the server's clock once per countdown
 * and then ticking by real seconds. The time-out arrives by event and is kept in the shared lobby
 * summary, where KnowsTimeout looks for it. Losing focus or the connection stops the running
 * routine. Regaining focus or rejoining starts a new one, which reads the server's clock again and
 * so accounts for the time away.
 */
#include "match_ui/online/race_hud/multiplayer_game_timer_manager.h"

#include <cmath>

#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"

namespace zubo {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr int64_t RedFrom = 9;

}  // namespace

std::string MultiplayerGameTimerManager::FormatTimeLeft(int64_t seconds) {
  // A time-out that has passed shows as none left.
  seconds = std::max<int64_t>(seconds, 0);
  // Minutes are not folded into hours: 3725 seconds give "62 : 05".
  return fmt::format("{} : {:02}", seconds / 60, seconds % 60);
}

void MultiplayerGameTimerManager::OnEnable() {
  TimerText->SetTint(White);
  PartyLobbyClient::MatchTimerStarted.Subscribe(
      &_waitingForTimeout, [this](DateTime timeout) { OnMatchTimerStarted(timeout); });
  ZuBo::GameFocusChanged.Subscribe(
      WhileEnabled(this), [this](bool hasFocus, float /*away*/) { OnGameFocusChanged(hasFocus); });
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Subscribe(
        WhileEnabled(this), [this](ConnectionStatus status) { OnConnectionStatusChanged(status); });
  }
}

void MultiplayerGameTimerManager::OnDisable() {
  _waitingForTimeout.Renew();
  _waitingForRejoin.Renew();
  Timer->SetActive(false);
  StopCountdown();
}

void MultiplayerGameTimerManager::OnMatchTimerStarted(DateTime timeout) {
  // Let go at the first event, so later ones go unheard until the timer is enabled again.
  _waitingForTimeout.Renew();
  if (!Client::PartyLobby) return;
  Client::PartyLobby->LobbySummary->MatchTimeoutDate = timeout;
  StartCountdown();
}

bool MultiplayerGameTimerManager::KnowsTimeout() {
  return Client::PartyLobby &&
         Client::PartyLobby->LobbySummary->MatchTimeoutDate != DateTime::MinValue();
}

void MultiplayerGameTimerManager::OnGameFocusChanged(bool hasFocus) {
  // Also guards ComputeTimeLeft, which dereferences the lobby without a check of its own.
  if (!KnowsTimeout()) return;
  hasFocus ? StartCountdown() : StopCountdown();
}

void MultiplayerGameTimerManager::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  OnGameFocusChanged(false);
  if (const ZuBo* root = ZuBo::Instance(); root && root->PartyLobbyController) {
    // Renewed first, so that repeated disconnects leave one subscription and not several.
    _waitingForRejoin.Renew();
    root->PartyLobbyController->LocalPlayerRejoinedToMatch.Subscribe(
        &_waitingForRejoin, [this] { OnLocalPlayerRejoinedToMatch(); });
  }
}

void MultiplayerGameTimerManager::OnLocalPlayerRejoinedToMatch() {
  _waitingForRejoin.Renew();
  OnGameFocusChanged(true);
}

void MultiplayerGameTimerManager::ComputeTimeLeft() {
  const double total =
      (Client::PartyLobby->LobbySummary->MatchTimeoutDate - Client::ServerTimeNow()).TotalSeconds();
  // Truncation goes toward zero: 12.4 seconds split into 12 and 0.4, and waiting out the 0.4 puts
  // the ticks on whole seconds. A total of -3.5 gives -3 and -0.5, so the loop in Countdown never
  // runs.
  _timeLeftSeconds = static_cast<int64_t>(std::trunc(total));
  _timeLeftFraction = static_cast<float>(total - static_cast<double>(_timeLeftSeconds));
  TimerText->SetText(FormatTimeLeft(_timeLeftSeconds));
  Timer->SetActive(true);
}

void MultiplayerGameTimerManager::StartCountdown() {
  StopCountdown();
  _countdown = CoroutineController::Instance().StartChildCoroutine(Countdown());
}

void MultiplayerGameTimerManager::StopCountdown() { std::exchange(_countdown, nullptr).Stop(); }

Routine MultiplayerGameTimerManager::Countdown() {
  _log.Debug("Countdown started");
  ComputeTimeLeft();
  _log.Debug(fmt::format("Time Left Millisecs: {}", _timeLeftFraction));
  // A time-out that has passed already leaves a negative fraction: there is nothing to wait.
  co_await RealSeconds(std::max(_timeLeftFraction, 0.f));
  while (_timeLeftSeconds >= 1) {
    co_await RealSeconds(1);
    --_timeLeftSeconds;
    TimerText->SetText(FormatTimeLeft(_timeLeftSeconds));
    // Tested after a tick only: a white countdown that begins at 5 seconds turns red on reaching
    // 4.
    if (TimerText->Tint() != Red && _timeLeftSeconds <= RedFrom) TimerText->SetTint(Red);
  }
  TimerText->SetTint(White);
}

}  // namespace zubo
