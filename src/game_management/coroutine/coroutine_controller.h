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

  // Without a key the wait begins at once, and can be neither refused nor stopped.
  static void DoAfterGivenTime(float time, Action action, const OptionalKey& key = {},
                               bool overrideIfExists = false, bool ignoreTimeScale = true);
  // Waits for the length of a physics step, not for the step itself.
  static void DoAfterFixedUpdate(Action action, const OptionalKey& key = {},
                                 bool ignoreTimeScale = true);

  static Routine Wait(float time, Action action);
  static Routine WaitInRealtime(float time, Action action);

  // Forgets every key and subscriber. Routines that are running go on, untracked.
  static void Reset();
};

}  // namespace TollikCoroutine
