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

void CoroutineController::DoAfterGivenTime(float time, Action actionToInvoke) {
  Instance().StartRoutine(Wait(time, std::move(actionToInvoke)));
}

void CoroutineController::DoAfterFixedUpdate(Action actionToInvoke) {
  DoAfterGivenTime(Time::StepSeconds, std::move(actionToInvoke));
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
