/*
 * Binds a state to its bot, and keeps an idle bot waiting for a random reflex delay once play has
 * begun. The idle state polls the machine's "Playing" flag, starts a single delay and fires "Next"
 * when it ends.
 */
#include "bots/states/basic_state.h"

#include "bots/mp_bot_character_controller.h"
#include "foundation/coroutine_controller.h"
#include "foundation/extensions/random_extension.h"

namespace zubo::ZuBoAI {

void BasicState::OnInitialized() {
  Agent = StateMachine_();
  StateMachine = Agent->StateMachine();
}

float IdleState::TotalReflexDelay() {
  const float strength = static_cast<float>(Agent->PvpStrength());
  // At strength 50 the upper limit is 1.5 - 0.5 = 1 s, which the random value then scales.
  return RandomExtension::Value(Agent->RandomGenerator()) *
         std::max(0.f, _maxReflexDelay - 0.01f * strength);
}

void IdleState::GoToMovingState() {
  // The bypass is good for one departure: it is cleared here, so the next idle waits again.
  if (StateMachine->GetBool("BypassReflexDelay")) {
    StateMachine->SetTrigger("Next");
    StateMachine->SetBool("BypassReflexDelay", false);
    return;
  }
  _reflexDelay =
      CoroutineController::Instance().StartChildCoroutine(ReflexDelayTimer(TotalReflexDelay()));
}

void IdleState::OnStateUpdated() {
  if (StateMachine && StateMachine->GetBool("Playing") && !_reflexDelay) GoToMovingState();
}

// A delay left running would fire "Next" in a later state. Emptying the handle also lets the next
// stay start a new delay.
void IdleState::OnStateExited() { std::exchange(_reflexDelay, nullptr).Stop(); }

Routine IdleState::ReflexDelayTimer(float duration) {
  co_await PhysicsSeconds(std::max(duration, 0.f));
  if (StateMachine) StateMachine->SetTrigger("Next");
  _reflexDelay = nullptr;
}

}  // namespace zubo::ZuBoAI
