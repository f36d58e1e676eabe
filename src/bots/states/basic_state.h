// The bot's states: the base that binds a state to its bot, the idle state and the avoidance data.
#pragma once

#include <memory>
#include <vector>

#include "bots/actions/action.h"
#include "bots/states/dt_state_machine_behaviour.h"

namespace zubo {
class MpBotCharacterController;
}

namespace zubo::ZuBoAI {

class BasicState : public DTStateMachineBehaviour<MpBotCharacterController> {
 public:
  explicit BasicState(std::vector<std::shared_ptr<Action>> actions = {})
      : Actions(std::move(actions)) {}

  // The moving states run these on every update; the idle state runs none.
  std::vector<std::shared_ptr<Action>> Actions;
  Handle<engine::StateMachine> StateMachine;
  Handle<MpBotCharacterController> Agent;

 protected:
  void OnInitialized() override;
};

class IdleState final : public BasicState {
 public:
  static constexpr float MaxReflexDelay = 1.5f;

  // Drawn anew each time the state starts leaving: up to 1.5 s for the weakest, 0.5 s for the
  // strongest.
  float TotalReflexDelay();
  void GoToMovingState();

 private:
  void OnStateEntered() override { _maxReflexDelay = MaxReflexDelay; }
  void OnStateUpdated() override;
  void OnStateExited() override;
  Routine ReflexDelayTimer(float duration);

  float _maxReflexDelay = MaxReflexDelay;
  RoutineHandle _reflexDelay;
};

}  // namespace zubo::ZuBoAI
