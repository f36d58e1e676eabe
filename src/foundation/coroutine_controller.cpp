/*
 * Runs delayed actions on one shared component, whose object is made on first use and kept across
 * scenes. Later starts a Wait routine there, which sleeps in real time and then calls the action.
 */
#include "foundation/coroutine_controller.h"

namespace zubo {

CoroutineController& CoroutineController::Instance() {
  static Handle<CoroutineController> instance;
  if (!instance) {
    Object& host = Object::Create("_CoroutineController");
    host.KeepAcrossScenes();
    instance = host.Add<CoroutineController>();
  }
  return *instance;
}

void CoroutineController::Later(float time, Action action) {
  Instance().StartRoutine(Wait(time, std::move(action)));
}

Routine CoroutineController::Wait(float time, Action actionToInvoke) {
  co_await RealSeconds(time);
  actionToInvoke();
}

void CoroutineController::StopChildCoroutine(const RoutineHandle& handle) {
  if (!handle) Log::Warning("coroutine doesn't exist!");
  handle.Stop();
}

}  // namespace zubo
