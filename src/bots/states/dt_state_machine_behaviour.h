// Turns the engine's state behaviours into typed states that know a context, such as a bot.
#pragma once

#include <vector>

#include "engine/animation/state_machine.h"
#include "foundation/prelude.h"

namespace zubo::ZuBoAI {

// The face of a state that is typed by its context. The helpers below look for it with
// dynamic_cast, so behaviours made for another context are passed over.
template <class TStateMachine>
class IStateBehaviour {
 public:
  virtual ~IStateBehaviour() = default;
  virtual void InitializeWithContext(StateMachine& stateMachine, TStateMachine& context) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

// A behaviour reports entering and leaving once each, and only while it is enabled. Pausing the
// machine itself leaves the behaviours as they are.
template <class TStateMachine>
class DTStateMachineBehaviour : public StateBehaviour,
                                public IStateBehaviour<TStateMachine>,
                                public Trackable {
 public:
  void InitializeWithContext(StateMachine& /*stateMachine*/, TStateMachine& context) override {
    // Stored before OnInitialized, whose overrides read the context through StateMachine_().
    _stateMachine = context;
    OnInitialized();
  }
  // This does not enter the state: OnStateEntered waits for the machine's next OnEnter.
  void Enable() override { _enabled = true; }
  void Disable() override { DisableAndExit(); }

  void DisableAndExit() {
    // Makes a repeated call harmless: a discard after Disable does not report a second exit.
    if (!_enabled) return;
    if (_active) {
      OnStateExited();
      _active = false;
    }
    _enabled = false;
  }

  TStateMachine* StateMachine_() const { return _stateMachine.Get(); }
  bool IsActive() const { return _active; }
  bool IsEnabled() const { return _enabled; }

 protected:
  virtual void OnInitialized() {}
  virtual void OnStateEntered() {}
  virtual void OnStateExited() {}
  virtual void OnStateUpdated() {}

 private:
  void OnEnter(StateMachine& /*machine*/) final {
    if (_active || !_enabled) return;
    OnStateEntered();
    // Set after the call, so IsActive() is still false inside OnStateEntered.
    _active = true;
  }
  void OnExit(StateMachine& /*machine*/) final {
    if (!_active || !_enabled) return;
    // Cleared before the call, so IsActive() is false inside OnStateExited here, while on the
    // DisableAndExit path it is still true.
    _active = false;
    OnStateExited();
  }
  void OnUpdate(StateMachine& /*machine*/) final {
    if (_enabled) OnStateUpdated();
  }
  // A state discarded while active still gets its OnStateExited, where subclasses stop their
  // timers and drop subscriptions.
  void OnDiscard() final { DisableAndExit(); }

  Handle<TStateMachine> _stateMachine;
  bool _active = false;
  bool _enabled = true;
};

namespace StateMachineExtensions {

// The context argument only lets the compiler deduce the type. The result holds plain pointers and
// owns none of the behaviours.
template <class TStateMachine>
std::vector<IStateBehaviour<TStateMachine>*> GetStateBehaviours(TStateMachine& /*context*/,
                                                                const StateMachine& component) {
  std::vector<IStateBehaviour<TStateMachine>*> found;
  for (StateBehaviour* behaviour : component.Behaviours()) {
    if (auto* typed = dynamic_cast<IStateBehaviour<TStateMachine>*>(behaviour)) {
      found.push_back(typed);
    }
  }
  return found;
}

// Has to run before the states are entered, because their context handle is empty until then.
template <class TStateMachine>
void ConfigureAllStateBehaviours(TStateMachine& context, StateMachine& component) {
  for (auto* behaviour : GetStateBehaviours(context, component)) {
    behaviour->InitializeWithContext(component, context);
  }
}

template <class TStateMachine>
void EnableAllStateBehaviours(TStateMachine& context, const StateMachine& component) {
  for (auto* behaviour : GetStateBehaviours(context, component)) behaviour->Enable();
}

// Active states exit at once, inside this call, instead of waiting for the machine to leave them.
template <class TStateMachine>
void DisableAllStateBehaviours(TStateMachine& context, const StateMachine& component) {
  for (auto* behaviour : GetStateBehaviours(context, component)) behaviour->Disable();
}

}  // namespace StateMachineExtensions

}  // namespace zubo::ZuBoAI
