/*
 * Shows a small picture at first and replaces it with the blocking notice when waiting no longer
 * serves. The active panel decides how soon: at once in a multiplayer game, after five seconds
 * elsewhere, and with no time limit in a campaign game. Undelivered messages bring the notice up
 * on any panel.
 */
#include "ui/overlays/disconnect_overlay_view.h"

#include "foundation/coroutine_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float BlockDelay = 5;
constexpr float NudgeDelay = 1;

}  // namespace

void DisconnectOverlayView::Show() {
  Host().SetActive(true);
  _disconnectContainer->SetActive(false);
  _disconnectImage->SetActive(true);

  const ContentType panel = Nav::Panel()->ActiveType();
  if (panel == ContentType::CampaignGamePanel) return;
  if (panel == ContentType::MultiplayerGamePanel) return BlockNow();
  _delay = CoroutineController::Instance().StartChildCoroutine(BlockAfterDelay());
}

void DisconnectOverlayView::OnFrame() {
  // The flag keeps the notice from being opened again on every frame while messages wait.
  if (!_isContainerOpened && Client::Game()->HasUndeliveredMessages()) BlockNow();
}

Routine DisconnectOverlayView::BlockAfterDelay() {
  co_await RealSeconds(BlockDelay);
  ShowDisconnectContainer();
}

void DisconnectOverlayView::BlockNow() {
  // A delay left running would open the notice a second time.
  _delay.Stop();
  ShowDisconnectContainer();
}

void DisconnectOverlayView::ShowDisconnectContainer() {
  DisconnectOverlayOpened.Raise();
  _isContainerOpened = true;
  _disconnectContainer->SetActive(true);
  _disconnectImage->SetActive(false);
  CoroutineController::DoAfterGivenTime(NudgeDelay, this, &DisconnectOverlayView::NudgeReconnect);
}

void DisconnectOverlayView::NudgeReconnect() const {
  const Handle<GameClient> game = Client::Game();
  // Asked a second after the notice opens, when the connection may be back or a reconnection
  // already under way.
  if (!game || game->IsReconnecting() || !game->HasConnectionError()) return;
  _log.Debug("Try to reconnecting since no reconnecting is active!", "ShowDisconnectContainer");
  game->ReConnect(false);
}

void DisconnectOverlayView::Hide() {
  _isContainerOpened = false;
  // Otherwise the delay could open the notice after the connection has returned.
  _delay.Stop();
  DisconnectOverlayClosed.Raise();
  Host().SetActive(false);
}

}  // namespace zubo
