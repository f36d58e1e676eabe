// The shared host of delays and routines that must outlive the screen or scene that asked for them.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class CoroutineController : public Component {
 public:
  static CoroutineController& Instance();

  // Calls the action after `time` seconds of real time, whatever has happened meanwhile. An action
  // that touches its caller names it as the owner (`this` or `WhileEnabled(this)`), and is dropped
  // if that is over first; one that captures anything else says `Forever`.
  static void DoAfterGivenTime(float time, Unowned auto action) { Later(time, std::move(action)); }
  static void DoAfterGivenTime(float time, auto owner, auto callback) {
    Later(time, Bind(owner, std::move(callback)));
  }

  // Waits as long as a physics step lasts, but in real time. Calls run first in, first out.
  static void DoAfterFixedUpdate(Unowned auto action) {
    Later(Time::StepSeconds, std::move(action));
  }
  static void DoAfterFixedUpdate(auto owner, auto callback) {
    Later(Time::StepSeconds, Bind(owner, std::move(callback)));
  }

  static Routine Wait(float time, Action actionToInvoke);

  RoutineHandle StartChildCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
  void StopChildCoroutine(const RoutineHandle& handle);

 private:
  static void Later(float time, Action action);
};

}  // namespace zubo
