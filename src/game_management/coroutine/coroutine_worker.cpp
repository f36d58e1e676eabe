/*
 * Makes the object that runs the routines on demand and mirrors the controller's start and finish
 * events in a list of keys.
 */
#include "game_management/coroutine/coroutine_worker.h"

#include "game_management/coroutine/coroutine_controller.h"

namespace TollikCoroutine {

CoroutineWorker& CoroutineWorker::Instance() {
  static Handle<CoroutineWorker> worker;
  // Holds on the first call, and again once the handle has gone empty, so callers should not keep
  // the reference.
  if (!worker) {
    worker = Object::Create("_CoroutineWorker").Add<CoroutineWorker>();
    worker->Host().KeepAcrossScenes();
  }
  return *worker;
}

void CoroutineWorker::OnCreate() {
  CoroutineController::CoroutineStarted.Subscribe(
      this, [this](const TolCoroutine& started) { ActiveCoroutines.push_back(started.Key()); });
  CoroutineController::CoroutineFinished.Subscribe(
      this, [this](const TolCoroutine& ended, bool) { std::erase(ActiveCoroutines, ended.Key()); });
}

}  // namespace TollikCoroutine
