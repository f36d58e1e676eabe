// The service kit's host for routines, which knows each by a key. The game's timer host of the
// same name is unrelated.
#pragma once

#include "game_management/coroutine/tol_coroutine.h"

namespace TollikCoroutine {

class CoroutineController {
 public:
  using OptionalKey = std::optional<std::string>;

  static inline Event<const TolCoroutine&> CoroutineStarted;
  static inline Event<const TolCoroutine&, bool /*isStopped*/> CoroutineFinished;

  // The routine begins in the next frame. Under a key that is running it is refused with a warning,
  // unless it may replace the other. By convention a key is the class's name and the routine's.
  static void StartCoroutine(Routine routine, const std::string& key, bool overrideIfExists = false,
                             TolCoroutine::Callback onFinished = {});
  static void StopCoroutine(const std::string& key);
  static bool IsCoroutineRunning(const std::string& key);

  // Without a key the wait begins at once, and can be neither refused nor stopped. An action that
  // touches its caller names it as the owner (`this` or `WhileEnabled(this)`), and is dropped if
  // that is over first; one that captures anything else says `Forever`.
  static void DoAfterGivenTime(float time, Unowned auto action, const OptionalKey& key = {},
                               bool overrideIfExists = false, bool ignoreTimeScale = true) {
    Later(time, std::move(action), key, overrideIfExists, ignoreTimeScale);
  }
  template <class Owner, class Callback>
    requires requires(const Owner& owner) { LifeOf(owner); }
  static void DoAfterGivenTime(float time, Owner owner, Callback callback,
                               const OptionalKey& key = {}, bool overrideIfExists = false,
                               bool ignoreTimeScale = true) {
    Later(time, Bind(owner, std::move(callback)), key, overrideIfExists, ignoreTimeScale);
  }
  // Waits for the length of a physics step, not for the step itself.
  static void DoAfterFixedUpdate(Unowned auto action, const OptionalKey& key = {},
                                 bool ignoreTimeScale = true) {
    Later(Time::StepSeconds, std::move(action), key, false, ignoreTimeScale);
  }
  template <class Owner, class Callback>
    requires requires(const Owner& owner) { LifeOf(owner); }
  static void DoAfterFixedUpdate(Owner owner, Callback callback, const OptionalKey& key = {},
                                 bool ignoreTimeScale = true) {
    Later(Time::StepSeconds, Bind(owner, std::move(callback)), key, false, ignoreTimeScale);
  }

  static Routine Wait(float time, Action action);
  static Routine WaitInRealtime(float time, Action action);

  // Forgets every key and subscriber. Routines that are running go on, untracked.
  static void Reset();

 private:
  static void Later(float time, Action action, const OptionalKey& key, bool overrideIfExists,
                    bool ignoreTimeScale);
};

}  // namespace TollikCoroutine
