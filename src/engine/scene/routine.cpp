/*
 * Runs coroutines in step with the frame loop. A started routine runs at once to its first wait,
 * which notes when it falls due and puts the routine's shared state into the queue of its resume
 * point. Each pass over a queue resumes what is due, keeps what is not and frees what has ended. A
 * routine that awaits another hands control straight to it and gets it back at its end, with no
 * queue between.
 */
#include "engine/scene/routine.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace engine {

// A started routine, together with the chain of routines that it is awaiting.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineState(Routine routine, Lifetime host, Lifetime until)
      : Root(std::move(routine)), Innermost(Root._frame), Host(host), Tie(until) {
    Innermost.promise().State = this;
  }

  // One dead owner anywhere in the chain of callers ends the whole chain. `IsStopped` has to be
  // tested first, because `Release` leaves `Innermost` pointing at a freed frame.
  bool IsRunning() const {
    if (IsStopped || !Host.IsAlive() || !Tie.IsAlive()) return false;
    for (Routine::Frame frame = Innermost; frame; frame = frame.promise().Caller) {
      if (!frame.promise().Owner.IsAlive()) return false;
    }
    return true;
  }

  bool IsDue() const {
    if (Waiting->Point == ResumePoint::Step) return Time::StepCount() >= DueStep;
    if (Waiting->Point != ResumePoint::Frame) return true;
    // A wait that begins in frame 10 holds until frame 11, even if the pass of frame 10 is still
    // to come.
    if (Time::FrameCount() == WaitedInFrame) return false;
    if (Time::Game() < DueInGameTime || Time::Real() < DueInRealTime) return false;
    return !Waiting->Condition || Waiting->Condition();
  }

  void Resume() {
    // A copy, because `Release` clears the member before the call.
    if (const Action instead = InsteadOfResuming) {
      Release();
      Guarded(instead);
      return;
    }
    Innermost.resume();
    if (!Root._frame.done()) return;
    Guarded([this] { Root.await_resume(); });
    Release();
  }

  // Frees the frames. Only for a routine that is not executing.
  void Release() {
    IsStopped = true;
    InsteadOfResuming = {};
    // Empties `Root` before the frame is destroyed, so a second call finds nothing to free.
    const Routine released = std::move(Root);
  }

  // Must stay ahead of `Innermost`, which is initialised from it.
  Routine Root;
  Routine::Frame Innermost;
  Lifetime Host;
  Lifetime Tie;
  // Lives in the suspended frame.
  const Wait* Waiting = nullptr;
  int64_t WaitedInFrame = 0;
  int64_t DueStep = 0;
  TimeSpan DueInGameTime;
  TimeSpan DueInRealTime;
  Action InsteadOfResuming;
  bool IsStopped = false;
};

namespace {

using Queue = std::vector<std::shared_ptr<RoutineState>>;
using Queues = std::array<Queue, 3>;

Queue& QueueAt(ResumePoint point) { return Immortal<Queues>()[ToUnderlying(point)]; }

const StaticReset reset([] {
  // The queues are emptied first, so destructors that run in `Release` cannot change the ones
  // being walked.
  for (const Queue& queue : std::exchange(Immortal<Queues>(), {})) {
    for (const auto& state : queue) state->Release();
  }
});

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(_frame, other._frame);
  return *this;
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
  Promise& promise = _frame.promise();
  promise.Caller = caller;
  promise.State = caller.promise().State;
  promise.State->Innermost = _frame;
  return _frame;
}

void Routine::await_resume() const {
  if (_frame.promise().Error) std::rethrow_exception(_frame.promise().Error);
}

std::coroutine_handle<> Routine::Promise::ReturnToCaller::await_suspend(
    Frame finished) const noexcept {
  const Promise& promise = finished.promise();
  // The outermost routine has no caller, so control returns to `Resume`.
  if (!promise.Caller) return std::noop_coroutine();
  promise.State->Innermost = promise.Caller;
  return promise.Caller;
}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineState& state = *frame.promise().State;
  state.Waiting = this;
  state.WaitedInFrame = Time::FrameCount();
  // From the step that runs, or else the next one.
  state.DueStep = Time::StepCount() + (Time::IsInStep() ? 0 : 1) + Steps;
  state.DueInGameTime = Time::Game() + GameTime;
  state.DueInRealTime = Time::Real() + RealTime;
  // The queue shares ownership, so a routine goes on even when nobody keeps its handle.
  QueueAt(Point).push_back(state.shared_from_this());
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.Point = ResumePoint::EndOfFrame}; }
Wait PhysicsStep() { return {.Point = ResumePoint::Step}; }

Wait PhysicsSeconds(float seconds) {
  // A share of a step this small is rounding in the seconds, not a wish for one more step.
  constexpr double Tolerance = 1e-4;
  // In floats, 0.1 over 0.02 comes to slightly more than 5, which would round up to 6 without the
  // tolerance.
  const double steps = std::ceil(seconds / static_cast<double>(Time::StepSeconds) - Tolerance);
  return {.Point = ResumePoint::Step, .Steps = std::max(int64_t{0}, static_cast<int64_t>(steps))};
}
Wait Seconds(float seconds) { return {.GameTime = TimeSpan::FromSeconds(seconds)}; }
Wait RealSeconds(float seconds) { return {.RealTime = TimeSpan::FromSeconds(seconds)}; }
Wait Until(std::function<bool()> condition) { return {.Condition = std::move(condition)}; }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineHandle RoutineHandle::Start(Routine routine, Lifetime host, Lifetime until) {
  RoutineHandle handle;
  handle._state = std::make_shared<RoutineState>(std::move(routine), host, until);
  if (handle.IsRunning()) handle._state->Resume();
  return handle;
}

bool RoutineHandle::IsRunning() const { return _state && _state->IsRunning(); }

void RoutineHandle::Stop() const {
  // Only marks it: the routine may be executing now, so a later pass over its queue frees the
  // frames.
  if (_state) _state->IsStopped = true;
}

void RoutineHandle::StopAfterWait(Action instead) const {
  if (IsRunning()) _state->InsteadOfResuming = std::move(instead);
}

Wait RoutineHandle::operator co_await() const {
  return While([awaited = *this] { return awaited.IsRunning(); });
}

void ResumeRoutines(ResumePoint point) {
  Queue& queue = QueueAt(point);
  // Waits that begin during the pass join the end of the queue and are left for the next one.
  const size_t count = queue.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *queue[i];
    bool isDue = false;
    // A condition that throws ends its routine.
    const bool isSound = state.IsRunning() && Guarded([&] { isDue = state.IsDue(); });
    if (isSound && !isDue) continue;

    // Taken out before resuming, because a new wait may reallocate the queue. With A, B and C
    // queued, a B that resumes and waits here again leaves A, C, B.
    const std::shared_ptr<RoutineState> keptAlive = std::move(queue[i]);
    if (isSound) {
      state.Resume();
    } else {
      state.Release();
    }
  }
  std::erase(queue, nullptr);
}

}  // namespace engine
