// Coroutines that wait for frames, time or conditions, and end with their host.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/handle.h"

namespace engine {

struct RoutineState;

// What a routine function returns. Nothing runs until it is started (`Component::StartRoutine`) or
// awaited by another routine. A routine that is a method of a `Trackable` also ends when that is
// destroyed, whichever host it runs on.
class [[nodiscard]] Routine {
 public:
  struct Promise;
  using Frame = std::coroutine_handle<Promise>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RoutineState;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

struct Routine::Promise {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    void await_resume() const noexcept {}
  };

  Promise() = default;
  template <std::derived_from<Trackable> Self, class... Rest>
  explicit Promise(const Self& self, const Rest&...) : Owner(self.Life()) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { Error = std::current_exception(); }

  Lifetime Owner = Lifetime::Forever();
  RoutineState* State = nullptr;
  Frame Caller;
  std::exception_ptr Error;
};

// The points of a frame at which routines resume.
enum class ResumePoint : uint8_t { Step, Frame, EndOfFrame };

// Something to `co_await`. Waits that fall due together resume in the order in which they began.
struct [[nodiscard]] Wait {
  ResumePoint Point = ResumePoint::Frame;
  // For a wait on steps: how many more steps must end after the one that runs or runs next.
  int64_t Steps = 0;
  TimeSpan GameTime{};
  TimeSpan RealTime{};
  std::function<bool()> Condition{};

  bool await_ready() const { return Condition && Condition(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
// Until the next physics step has been solved and its contacts delivered.
Wait PhysicsStep();
// Game seconds counted in physics steps from the one that runs or runs next: it resumes after the
// step that ends them, so that it ends at the same step whatever the frame rate.
Wait PhysicsSeconds(float seconds);
// A timed wait lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// These do not wait at all when the condition allows it at once; then they look once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// Refers to a started routine. It stays set after the routine has ended, until it is cleared.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}

  // Runs the routine to its first wait. It goes on for as long as both `host` and `until` live.
  static RoutineHandle Start(Routine routine, Lifetime host, Lifetime until = Lifetime::Forever());

  explicit operator bool() const { return _state != nullptr; }
  bool IsRunning() const;
  // Harmless when unset or ended. A routine that stops itself runs on to its next wait.
  void Stop() const;
  // Lets the present wait run out, and then calls `instead` in place of the rest of the routine.
  void StopAfterWait(Action instead) const;
  // Waits until the routine has ended, in whatever way.
  Wait operator co_await() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  std::shared_ptr<RoutineState> _state;
};

// For the frame loop.
void ResumeRoutines(ResumePoint point);

}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
  using promise_type = engine::Routine::Promise;
};

// For a method the first parameter is the object, which the routine ends with, so it must be
// trackable; a lambda's is its closure, which could not be.
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
  static_assert(!is_reference_v<First> || derived_from<remove_cvref_t<First>, engine::Trackable>,
                "A routine that is a method belongs to a Trackable: make it a free function");
  static_assert(((!is_reference_v<Rest> && !is_same_v<Rest, string_view>) && ...),
                "A routine outlives its call: take parameters by value, and objects by Handle");
  using promise_type = engine::Routine::Promise;
};
