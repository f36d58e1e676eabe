/*
 * Keeps a shared list of running tweens and moves each one on until it completes, is cancelled or
 * loses its target. The factory methods all lead to `Start`, which adds a `TweenState` to the
 * `TweenSystem` and returns a handle to that same state, so the chained setters change the tween
 * in the list. The system moves stepped tweens on in the `StepTweens` phase, and the others in the
 * `Tweens` phase, where it also draws the stepped ones ahead. An advance turns elapsed time into
 * leg progress, eases it and applies it. Callbacks may end a tween at almost any point, so the
 * code asks `IsRunning` again after them.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {

struct TweenState {
  bool IsRunning() const { return !IsOver && Target.IsAlive(); }

  void Advance() {
    // While game time stands still nothing is applied and no update callback runs. A tween with
    // neither length nor delay needs no time to pass, so it still completes.
    if (!IsRealTime && Time::Delta() == 0 && Length + Delay > 0) return;
    Advance(IsRealTime ? Time::RealDelta() : Time::Delta());
  }

  void Advance(double seconds) {
    // Includes the delay. With a delay of 0.5 and a length of 1, an elapsed time of 1.7 is 1.2
    // into the course and 0.2 past its end.
    Elapsed += seconds;
    if (Elapsed < Delay) return;

    const std::optional<float> progress = LegProgress(Elapsed - Delay);
    if (!progress) {
      // Set before `Finish`, because the completion callback may read it through `Overrun` to
      // start a follower without a gap.
      PastEnd = Elapsed - Delay - End();
      return Finish();
    }
    Show(*progress);
  }

  // A ping-pong loop has two legs, so a length of 1 and a count of 3 last 6 seconds. A negative
  // count gives a meaningless end here, so callers must rule out endless tweens first.
  double End() const { return Length <= 0 ? 0 : Length * (IsPingPong ? 2 : 1) * Loops; }

  // How far along its leg it is at `time` after the delay; nothing once it is over.
  std::optional<float> LegProgress(double time) const {
    // A tween without length is over at once, even if it loops endlessly. The exact end counts as
    // over too, so the last value comes from `Finish` and not from a remainder of 0, which would
    // show the start again.
    if (Length <= 0 || (Loops >= 0 && time >= End())) return std::nullopt;
    const int legsPerLoop = IsPingPong ? 2 : 1;
    // A ping-pong of length 2 at time 3 has done 1.5 legs, so it is halfway back, at 0.5. Without
    // ping-pong the remainder is below 1 and is the progress itself.
    const auto legs = static_cast<float>(std::fmod(time / Length, legsPerLoop));
    return legs > 1 ? 2 - legs : legs;
  }

  // Shows it as it will be `seconds` on, for a frame that falls between steps, and calls
  // nothing: what it does is only what the steps make of it.
  void ShowAhead(double seconds) {
    // An empty `Apply` means that the tween has not begun. Beginning it here would run its start
    // callback in a frame instead of a step.
    if (!Apply || !IsRunning()) return;
    Apply(Evaluate(Curve, LegProgress(Elapsed - Delay + seconds).value_or(IsPingPong ? 0 : 1)));
  }

  // The first call begins the tween. `Started` runs before `Begin`, so a start value that the
  // callback sets is the one that `Begin` reads.
  void Show(float progress) {
    if (!Apply) {
      if (Started) Started();
      // `Started` may have cancelled the tween or destroyed the target, and `Begin` would then
      // read from an object that is gone.
      if (!IsRunning()) return;
      Apply = Begin();
    }
    Apply(Evaluate(Curve, progress));
    if (Updated && IsRunning()) Updated();
  }

  // Ping-pong ends where it began, hence 0. A tween that has not begun yet begins here, so
  // finishing it during its delay still runs its start callback.
  void Finish() {
    Show(IsPingPong ? 0 : 1);
    Complete();
  }

  void Complete() {
    if (!IsRunning()) return;
    // Marked over before the callback runs, so finishing or completing the tween again from inside
    // it does nothing. The callback is also moved out of the state first, so it can't be replaced
    // while it runs.
    IsOver = true;
    if (Completed) std::exchange(Completed, {})();
  }

  // `Target` decides how long the tween lives and may be a component or an enabled period. `Host`
  // is the object itself, by which `AllOf` finds the tweens of all its components.
  Lifetime Target;
  Lifetime Host;
  // Reads the start value when the tween begins and returns the function that becomes `Apply`.
  std::function<std::function<void(float)>()> Begin;
  std::function<void(float)> Apply;
  Action Started;
  Action Updated;
  Action Completed;
  // Seconds for one leg, not for the whole course.
  double Length = 0;
  double Delay = 0;
  double Elapsed = 0;
  // How far the last advance went beyond the end.
  double PastEnd = 0;
  int Loops = 1;
  Ease Curve = Ease::Linear;
  bool IsPingPong = false;
  bool IsRealTime = false;
  bool IsOver = false;
  bool IsInSteps = false;
};

namespace {

class TweenSystem : public System {
 public:
  void Run(Phase phase) override {
    if (phase == Phase::StepTweens) {
      return MoveOn([](TweenState& tween) {
        // Passing the step length directly leaves `IsRealTime` without effect on a stepped tween.
        if (tween.IsInSteps) tween.Advance(Time::StepSeconds);
      });
    }
    if (phase != Phase::Tweens) return;
    // A tween in steps stands as of the step before last, so that a step sees what a frame tween
    // at one step a frame would have shown it; the frame shows it at the frame's time.
    const TimeSpan lastStep = TimeSpan::FromTicks(Time::StepCount() * Time::Step.Ticks());
    // When game time is 0.3 of a step past the last step, this is 1.3 steps.
    const double ahead = Time::StepSeconds + (Time::Game() - lastStep).TotalSeconds();
    MoveOn([ahead](TweenState& tween) {
      if (tween.IsInSteps) return tween.ShowAhead(ahead);
      tween.Advance();
    });
  }

  // Shared with the handles, so a handle can still read `Overrun` after the tween has left the
  // list.
  std::vector<std::shared_ptr<TweenState>> Tweens;

 private:
  // Tweens that a callback starts wait for the next pass.
  void MoveOn(const std::function<void(TweenState&)>& move) {
    // Callbacks may append and so reallocate the list, but the reference below is to the state on
    // the heap and stays valid. Nothing is erased until the loop is done, so the indices hold.
    const size_t count = Tweens.size();
    for (size_t i = 0; i < count; ++i) {
      TweenState& tween = *Tweens[i];
      // A tween whose move fails is ended, or it would fail again on each pass.
      if (tween.IsRunning() && !Guarded([&] { move(tween); })) tween.IsOver = true;
    }
    std::erase_if(Tweens, [](const auto& tween) { return !tween->IsRunning(); });
  }
};

template <class T>
T Blend(T from, T to, float progress) {
  // Returns `to` itself at the end, free of rounding. Elsewhere it must not clamp, since some
  // curves leave the range: from 0 to 10, a progress of -0.1 gives -1.
  return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

}  // namespace

// Runs nothing yet, so the delay, curve and callbacks chained onto the result are in place before
// the first pass reaches it.
Tween Tween::Start(TweenTarget target, float seconds, std::function<Apply()> begin) {
  auto state = std::make_shared<TweenState>();
  state->Target = target.Life();
  state->Host = target.Host().Life();
  state->Length = seconds;
  state->Begin = std::move(begin);
  return Tween(GetSystem<TweenSystem>().Tweens.emplace_back(std::move(state)));
}

template <class T>
Tween Tween::Property(TweenTarget target, std::function<T()> get, Setter<T> set, T to,
                      float seconds) {
  // The outer function runs once, when the tween begins, and fixes `from`. The inner one runs for
  // each value shown.
  return Start(target, seconds, [get = std::move(get), set = std::move(set), to]() -> Apply {
    return [from = get(), set, to](float progress) { set(Blend(from, to, progress)); };
  });
}

// `Alpha` and `Tint` in the header use these two types from other source files, while the
// template's body is only here. Another type used that way needs a line of its own.
template Tween Tween::Property(TweenTarget, std::function<float()>, Setter<float>, float, float);
template Tween Tween::Property(TweenTarget, std::function<Color()>, Setter<Color>, Color, float);

Tween Tween::Axes(TweenTarget target, const std::function<Vec2()>& get, Setter<Vec2> set, Vec2 to,
                  glm::bvec2 axes, float seconds) {
  // The other axis keeps whatever value something else gives it meanwhile.
  const auto setAxes = [get, set = std::move(set), axes](Vec2 value) {
    set(glm::mix(get(), value, axes));
  };
  return Property<Vec2>(target, get, setAxes, to, seconds);
}

Tween Tween::Transform(TweenTarget target, Vec2 (Object::*get)() const, void (Object::*set)(Vec2),
                       Vec2 to, glm::bvec2 axes, float seconds) {
  Object* object = &target.Host();
  return Axes(target, std::bind_front(get, object), std::bind_front(set, object), to, axes,
              seconds);
}

Tween Tween::Value(TweenTarget owner, float from, float to, float seconds, Setter<float> set) {
  return Property<float>(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Value(TweenTarget owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set) {
  return Property<Vec2>(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Value(TweenTarget owner, Color from, Color to, float seconds, Setter<Color> set) {
  return Property<Color>(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::DelayedCall(TweenTarget owner, float seconds, Action action) {
  // The wait is the tween's length, not its delay. `Finish` and `CancelWithCompletion` therefore
  // run the action early, and `Cancel` drops it.
  return Value(owner, 0, 1, seconds, [](float) {}).Completes(std::move(action));
}

Tween Tween::Move(TweenTarget target, Vec2 to, float seconds) {
  return Transform(target, &Object::Position, &Object::SetPosition, to, BothAxes, seconds);
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
  return Transform(target, &Object::Position, &Object::SetPosition, Vec2(to), XAxis, seconds);
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
  return Transform(target, &Object::Position, &Object::SetPosition, Vec2(to), YAxis, seconds);
}

Tween Tween::MoveLocal(TweenTarget target, Vec2 to, float seconds) {
  return Transform(target, &Object::LocalPosition, &Object::SetLocalPosition, to, BothAxes,
                   seconds);
}

Tween Tween::MoveLocalX(TweenTarget target, float to, float seconds) {
  return Transform(target, &Object::LocalPosition, &Object::SetLocalPosition, Vec2(to), XAxis,
                   seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, float seconds) {
  return Transform(target, &Object::LocalPosition, &Object::SetLocalPosition, Vec2(to), YAxis,
                   seconds);
}

Tween Tween::Scale(TweenTarget target, Vec2 to, float seconds) {
  return Transform(target, &Object::LocalScale, &Object::SetLocalScale, to, BothAxes, seconds);
}

Tween Tween::Scale(TweenTarget target, float to, float seconds) {
  return Scale(target, Vec2(to), seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
  return Transform(target, &Object::LocalScale, &Object::SetLocalScale, Vec2(to), XAxis, seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
  return Transform(target, &Object::LocalScale, &Object::SetLocalScale, Vec2(to), YAxis, seconds);
}

Tween Tween::Rotate(TweenTarget target, float toDegrees, float seconds) {
  Object* object = &target.Host();
  const auto nearestStart = [=] {
    // Shifts the start by whole turns so that a plain blend goes the short way. From 350 to 10 the
    // difference is 20, so it starts at -10 and rises to 10.
    return toDegrees - DeltaAngle(object->LocalRotation(), toDegrees);
  };
  return Property<float>(target, nearestStart, std::bind_front(&Object::SetLocalRotation, object),
                         toDegrees, seconds);
}

Tween Tween::RotateBy(TweenTarget target, float degrees, float seconds) {
  // The end depends on the rotation at the start, so it can't be passed to `Property`. The angle
  // isn't shortened: 720 makes two full turns.
  return Start(target, seconds, [object = &target.Host(), degrees]() -> Apply {
    return [=, from = object->LocalRotation()](float progress) {
      object->SetLocalRotation(from + degrees * progress);
    };
  });
}

Tween Tween::Ease(engine::Ease ease) const {
  // Like the other setters, this needs a handle that holds a tween, and it changes the state that
  // all copies of the handle share.
  _state->Curve = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  _state->Delay = seconds;
  return *this;
}

Tween Tween::InRealTime(bool isRealTime) const {
  _state->IsRealTime = isRealTime;
  return *this;
}

Tween Tween::InSteps() const {
  _state->IsInSteps = true;
  return *this;
}

Tween Tween::Loop(int count) const {
  _state->Loops = count;
  return *this;
}

Tween Tween::PingPong(int count) const {
  _state->IsPingPong = true;
  return Loop(count);
}

Tween Tween::Starts(Action action) const {
  _state->Started = std::move(action);
  return *this;
}

Tween Tween::Updates(Action action) const {
  _state->Updated = std::move(action);
  return *this;
}

Tween Tween::Completes(Action action) const {
  _state->Completed = std::move(action);
  return *this;
}

Tween Tween::Skip(float seconds) const {
  if (IsRunning() && seconds < 0) {
    // Only sets the clock back and calls nothing: -0.5 before the start acts as half a second more
    // delay.
    _state->Elapsed += seconds;
  } else if (IsRunning() && seconds > 0) {
    // Goes through the delay as well: skipping 0.3 with a delay of 0.2 and a length of 1 begins
    // the tween at 0.1. The copied state stays alive if a callback reassigns the handle.
    if (!Guarded([state = _state, seconds] { state->Advance(seconds); })) _state->IsOver = true;
  }
  return *this;
}

float Tween::Overrun() const { return _state ? static_cast<float>(_state->PastEnd) : 0; }

bool Tween::IsRunning() const { return _state && _state->IsRunning(); }

void Tween::Cancel() const {
  // Only marks it. The list drops it at the end of a pass, so a callback may cancel tweens while
  // the list is being walked.
  if (_state) _state->IsOver = true;
}

void Tween::CancelWithCompletion() const {
  if (_state) Guarded([this] { _state->Complete(); });
}

void Tween::Finish() const {
  // A callback may reassign this very handle.
  if (IsRunning()) Guarded([state = _state] { state->Finish(); });
}

Wait Tween::operator co_await() const {
  // Also ends when the tween is cancelled or its target is gone, so resuming doesn't mean that it
  // completed.
  return While([tween = *this] { return tween.IsRunning(); });
}

// Returns handles of its own, so the callers below can run callbacks that start tweens without
// disturbing their loop. Those new tweens are not affected by the call.
std::vector<Tween> Tween::AllOf(TweenTarget target) {
  std::vector<Tween> found;
  const Lifetime host = target.Host().Life();
  for (const auto& state : GetSystem<TweenSystem>().Tweens) {
    if (state->Host == host && state->IsRunning()) found.push_back(Tween(state));
  }
  return found;
}

bool Tween::IsTweening(TweenTarget target) { return !AllOf(target).empty(); }

void Tween::CancelAll(TweenTarget target) {
  for (const Tween& tween : AllOf(target)) tween.Cancel();
}

void Tween::CancelAllWithCompletion(TweenTarget target) {
  for (const Tween& tween : AllOf(target)) tween.CancelWithCompletion();
}

void Tween::FinishAll(TweenTarget target) {
  for (const Tween& tween : AllOf(target)) tween.Finish();
}

void Tween::Reserve(size_t count) { GetSystem<TweenSystem>().Tweens.reserve(count); }

}  // namespace engine
