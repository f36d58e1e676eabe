/*
 * Turns four signals into actions on the game client: polled reachability, authentication results,
 * connection status and application focus. A successful authentication starts the keep-alive loop
 * and a disconnect stops it. Losing focus may drop the connection, and regaining it may connect
 * again, with `_lastFocusedState` linking the two.
 */
#include "server_client/disconnect_handler.h"

#include "foundation/app_focus.h"
#include "foundation/coroutine_controller.h"
#include "models/messages/basic_messages.h"
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float ReachabilityInterval = 0.1f;
constexpr float KeepAliveInterval = 2;

bool IsConnected() {
  return Client::Game() && Client::Game()->ConnectionStatus() == ConnectionStatus::Connected;
}

bool HasConnectionError() { return Client::Game() && Client::Game()->HasConnectionError(); }

bool IsRacingOnline() {
  const Handle<PanelView> panel = Nav::Panel() ? Nav::Panel()->ActivePanelView() : nullptr;
  return panel && panel->ContentType == ContentType::MultiplayerGamePanel;
}

}  // namespace

// The subscriptions and both routines end with this component.
void DisconnectHandler::OnStart() {
  AppFocus::Changed.Subscribe(this, [this](bool focused, float) { OnGameFocusChanged(focused); });
  GameClient::Authenticated.Subscribe(this, &DisconnectHandler::OnAuthenticated);
  Client::Game()->ConnectionStatusChanged.Subscribe(this,
                                                    &DisconnectHandler::OnConnectionStatusChanged);
  CoroutineController::Instance().StartChildCoroutine(CheckForConnection());
}

Routine DisconnectHandler::CheckForConnection() {
  // Known before the first wait: on loopback the connection is made sooner than that ends.
  NetworkReachability last = Device::Reachability();
  while (true) {
    co_await Seconds(ReachabilityInterval);
    const NetworkReachability current = Device::Reachability();
    // `std::exchange` stores the new reading and returns the former one, so only a change gets
    // past this line: readings A, A, B, B raise the event once, at the first B.
    if (std::exchange(last, current) == current) continue;
    NetworkStatusChanged.Raise(current);
    // Only an established connection is replaced. One that is still being made, or is already
    // lost, is left alone here.
    if (IsConnected()) {
      _log.Warning("Internet source is CHANGED! Reconnect!");
      Client::Game()->ReConnect(true);
    }
  }
}

Routine DisconnectHandler::KeepAlive() {
  while (true) {
    co_await RealSeconds(KeepAliveInterval);
    Client::Game()->Send(ClientGameOps::KeepAlive, BasicRequest{}, {.Safe = false});
  }
}

void DisconnectHandler::OnAuthenticated(bool success) {
  if (!success) return;
  // A second authentication can come without a disconnect between, so the running loop is stopped
  // first; two loops would double the messages.
  _keepAlive.Stop();
  _keepAlive = CoroutineController::Instance().StartChildCoroutine(KeepAlive());
}

void DisconnectHandler::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status == ConnectionStatus::Disconnected) _keepAlive.Stop();
}

void DisconnectHandler::OnGameFocusChanged(bool focused) {
  _log.Info(
      fmt::format("Game Focus changed Last Focus: {}, New Focus: {}, Has Connection Error: {}",
                  _lastFocusedState, focused, HasConnectionError()));
  if (focused) {
    // The check is put off, so it goes by the connection's state at that later time, which may
    // differ from what was logged above.
    CoroutineController::DoAfterFixedUpdate(this, &DisconnectHandler::ReconnectAfterReturn);
    return;
  }
  // Cleared on every loss of focus, race or not, so that the next return may reconnect again.
  _lastFocusedState = false;
  if (IsConnected() && IsRacingOnline()) Client::Game()->DisconnectFromServer(false);
}

// One return can be reported twice: as a change of focus, and as the end of a pause.
void DisconnectHandler::ReconnectAfterReturn() {
  // The first report that finds an error sets the flag and connects; the second then stops here.
  // Without an error the flag stays false, so a later report still checks.
  if (_lastFocusedState || !HasConnectionError()) return;
  _lastFocusedState = true;
  Client::Game()->ConnectToServer();
}

}  // namespace zubo
