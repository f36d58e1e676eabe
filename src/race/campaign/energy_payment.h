// Pays the energy for one attempt at a stage, once, whatever happens to the connection meanwhile.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/op_result.h"

namespace zubo {

class EnergyPayment {
 public:
  // The callback is told whether the energy was paid, after the energy bar has shown it. While a
  // payment is under way, a second call only replaces the callback.
  void Pay(std::function<void(bool)> onEnded);
  void Cancel();
  bool IsUnderWay() const { return _onEnded != nullptr; }

 private:
  void Request();
  void OnAuthenticated(bool isSuccess);
  void OnAnswered(OpResult result);
  void End(bool wasPaid);

  const QenLog _log{"CampaignLevelController", DebugLevels::Info};
  // Owns the subscriptions of the present wait.
  Trackable _wait;
  std::function<void(bool)> _onEnded;
  // Known once the request has been made.
  std::optional<uint8_t> _energyBefore;
};

}  // namespace zubo
