/*
 * Wraps a routine so that its end, whether natural or by Stop, leads to Finish, which runs the
 * callback before it raises Finished.
 */
#include "game_management/coroutine/tol_coroutine.h"

#include "game_management/coroutine/coroutine_worker.h"

namespace TollikCoroutine {

void TolCoroutine::Start(Routine routine) {
  _running = true;
  _wrapper = CoroutineWorker::Instance().StartRoutine(Wrap(shared_from_this(), std::move(routine)));
}

void TolCoroutine::Stop() {
  _stopped = true;
  _running = false;
  _wrapper.StopAfterWait([self = shared_from_this()] { self->Finish(); });
}

Routine TolCoroutine::Wrap(std::shared_ptr<TolCoroutine> self, Routine routine) {
  co_await NextFrame();
  try {
    co_await routine;
  } catch (...) {
    // A throw skips Finish, so _running stays true. This flag then keeps the coroutine from
    // passing for an orphan, and its key stays taken.
    self->_hasThrown = true;
    throw;
  }
  self->Finish();
}

void TolCoroutine::Finish() {
  _running = false;
  if (_callback) Guarded([this] { _callback(_stopped); });
  Finished.Raise(*this, _stopped);
}

}  // namespace TollikCoroutine
