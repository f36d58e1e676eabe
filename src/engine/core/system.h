// An engine service that is made on first use, takes part in the frame and goes at `ResetEngine`.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/handle.h"

namespace engine {

// The points of a frame at which systems run, in order. `StepTweens` to `Solve` run once for each
// physics step, the first two before its callbacks; `BeforeSteps` and `AfterSteps` run in every
// frame, also when no step is due.
enum class Phase : uint8_t {
  Loading,
  Input,
  Network,
  BeforeSteps,
  StepTweens,
  StepStateMachines,
  Solve,
  AfterSteps,
  Tweens,
  StateMachines,
  Poses,
  Layout,
  Draw,
  FrameEnd,
};

class System : public Trackable {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  virtual void Run(Phase) {}
};

// Runs the systems in the order in which they were made.
void RunSystems(Phase phase);

namespace detail {

template <class T>
inline System* systemInstance = nullptr;

void AdoptSystem(std::unique_ptr<System> system, System*& instance);

}  // namespace detail

// Null when nothing has needed the system yet.
template <std::derived_from<System> T>
T* FindSystem() {
  return static_cast<T*>(detail::systemInstance<T>);
}

template <std::derived_from<System> T>
T& GetSystem() {
  if (!FindSystem<T>()) detail::AdoptSystem(std::make_unique<T>(), detail::systemInstance<T>);
  return *FindSystem<T>();
}

}  // namespace engine
