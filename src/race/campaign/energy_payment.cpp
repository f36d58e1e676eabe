/*
 * Pays for an attempt with one request at a time and tells the caller the outcome through a single
 * callback. Pay subscribes to the answer and to authentication, then sends the request, or leaves
 * that to OnAuthenticated while the connection is in error. A successful answer waits for the
 * energy animation if there is an overlay to show it. End finishes every path.
 */
#include "race/campaign/energy_payment.h"

#include "models/messages/message_types.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

constexpr uint8_t EnergyPerAttempt = 1;

}  // namespace

void EnergyPayment::Pay(std::function<void(bool)> onEnded) {
  // A callback that was already there means a payment is under way, so no second request goes out.
  if (std::exchange(_onEnded, std::move(onEnded))) return;
  GameClient::EnergyDecreased.Subscribe(&_wait, [this](OpResult result) { OnAnswered(result); });
  GameClient::Authenticated.Subscribe(&_wait, [this](bool success) { OnAuthenticated(success); });
  if (Client::Game()->HasConnectionError()) {
    _log.Error("Client has connection error, wait for authentication!",
               "DecreaseEnergyAndLoadLevel");
  } else {
    Request();
  }
}

void EnergyPayment::Cancel() {
  _wait.Renew();
  _onEnded = nullptr;
  _energyBefore.reset();
}

void EnergyPayment::Request() {
  _energyBefore = Client::AccountInfo.Resource.Energy;
  Client::Game()->DecreaseEnergy(EnergyPerAttempt);
}

// If the link broke after the request went out, the fresh account tells whether it arrived.
void EnergyPayment::OnAuthenticated(bool isSuccess) {
  if (!isSuccess || Client::Game()->IsUndelivered(ClientGameOps::DecreaseEnergy)) return;
  // With 5 before the request and 4 now, the request did arrive.
  if (_energyBefore && Client::AccountInfo.Resource.Energy < *_energyBefore) return End(true);
  _log.Info("On authenticated for decreased energy.");
  Request();
}

void EnergyPayment::OnAnswered(OpResult result) {
  if (result != OpResult::Success) return End(false);
  const Handle<UIController> ui = ZuBo::Instance()->UiController;
  if (!ui || !ui->CurrencyOverlayManager) return End(true);
  _wait.Renew();
  UIController::EnergyAnimationFinished.Subscribe(&_wait, [this] { End(true); });
}

void EnergyPayment::End(bool wasPaid) {
  // Copied before Cancel clears it, so the callback may itself call Pay again.
  const std::function<void(bool)> onEnded = _onEnded;
  Cancel();
  onEnded(wasPaid);
}

}  // namespace zubo
