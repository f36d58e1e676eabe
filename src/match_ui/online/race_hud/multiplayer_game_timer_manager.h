// Counts down to the time-out of an online race, by the server's clock.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Label;
}

namespace zubo {

enum class ConnectionStatus : int32_t;

class MultiplayerGameTimerManager final : public Component {
 public:
  // "2 : 05" for 125 seconds.
  static std::string FormatTimeLeft(int64_t seconds);

  Handle<ui::Label> TimerText;
  // Hidden until the time left is first known.
  Handle<Object> Timer;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { StopCountdown(); }
  void OnMatchTimerStarted(DateTime timeout);
  void OnGameFocusChanged(bool hasFocus);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnLocalPlayerRejoinedToMatch();
  static bool KnowsTimeout();
  void ComputeTimeLeft();
  void StartCountdown();
  void StopCountdown();
  Routine Countdown();

  RoutineHandle _countdown;
  int64_t _timeLeftSeconds = 0;
  float _timeLeftFraction = 0;
  // Owns the subscriptions of the time that the timer is enabled, and the one to the time-out.
  Trackable _waitingForTimeout;
  Trackable _waitingForRejoin;
  const QenLog _log{"MultiplayerGameTimerManager", DebugLevels::Debug};
};

}  // namespace zubo
