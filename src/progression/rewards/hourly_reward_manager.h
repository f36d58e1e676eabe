// The hourly reward's button: how many bananas the next one gives, the time left until it may be
// claimed, and then a button that shakes to be pressed.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/economy/reward.h"
#include "models/enums/op_result.h"

namespace engine::ui {
class Button;
class Graphic;
class Label;
}  // namespace engine::ui

namespace zubo {

class GameClient;
class Levitate;
class ShakeAndScale;
enum class ConnectionStatus : int32_t;

class HourlyRewardManager : public Component {
 public:
  static constexpr float WaitingAlpha = 0.6f;

  // When it becomes claimable while the store is the popup on show and no tutorial plays.
  static inline Event<> HourlyRewardReady;

  // What the next hourly reward gives at that level, as the server reckons it.
  static int CalculateHourlyReward(uint8_t level);
  // Hours and minutes, or minutes and seconds under an hour: 3725 gives "01:02", 125 "02:05".
  static std::string SecToString(int seconds);

  void OnHourlyRewardButtonClicked();

  Handle<ui::Label> TimerText;
  Handle<ui::Label> AmountText;
  Handle<ui::Button> Button;
  Handle<Levitate> ReadyLevitation;
  Handle<ShakeAndScale> ReadyShake;
  // Faded while the reward waits.
  std::vector<Handle<ui::Graphic>> ColorChangedParts;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartCountDown();
  void StopCountDown();
  Routine CountDown();
  void SetReadyState();
  void SetWaitingState();
  void SetPartsAlpha(float alpha);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnAuthenticated(bool isSuccess);
  void OnGameFocusChanged(bool hasFocus, float secondsAway);
  void OnHourlyRewardClaimed(OpResult result, const Reward* reward);

  RoutineHandle _countDown;
  // The game client whose connection this follows, from the first enabling on.
  Handle<GameClient> _listenedClient;
  QenLog _log{"HourlyRewardManager", DebugLevels::Debug};
};

}  // namespace zubo
