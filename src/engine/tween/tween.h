// Changes a value over time: `Tween::Scale(door, 0, 0.3f).Ease(Ease::InBack).OnComplete(...)`.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

namespace detail {

// Lets a target be given as a reference, a pointer or a handle.
template <class T>
auto& Dereference(T& target) {
  if constexpr (requires { *target; }) {
    return *target;
  } else {
    return target;
  }
}

template <class T>
inline constexpr bool IsPeriod = false;
template <class Self>
inline constexpr bool IsPeriod<Period<Self>> = true;

}  // namespace detail

// What a tween belongs to: an object or one of its components, or an enabled period of one, at
// whose end the tween ends.
class TweenTarget {
 public:
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, TweenTarget> &&
             !detail::IsPeriod<std::remove_cvref_t<T>>)
  TweenTarget(T&& target)
      : _object(&ObjectOf(detail::Dereference(target))),
        _life(detail::Dereference(target).Life()) {}
  template <class Self>
  TweenTarget(Period<Self> period) : _object(&ObjectOf(*period.Owner)), _life(period.Life) {}

  Object& Host() const { return *_object; }
  Lifetime Life() const { return _life; }

 private:
  static Object& ObjectOf(Object& object) { return object; }
  static Object& ObjectOf(const Component& component) { return component.Host(); }

  Object* _object;
  Lifetime _life;
};

// A handle to a tween, which runs whether or not the handle is kept. It is linear and in game time
// unless told otherwise. It reads its start value when its delay is over, goes on while its target
// is inactive, and ends silently when the target is destroyed.
class Tween {
 public:
  template <class T>
  using Setter = std::function<void(T)>;

  Tween() = default;

  static Tween Value(TweenTarget owner, float from, float to, float seconds, Setter<float> set);
  static Tween Value(TweenTarget owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set);
  static Tween Value(TweenTarget owner, Color from, Color to, float seconds, Setter<Color> set);
  static Tween DelayedCall(TweenTarget owner, float seconds, Action action);

  static Tween Move(TweenTarget target, Vec2 to, float seconds);
  static Tween MoveX(TweenTarget target, float to, float seconds);
  static Tween MoveY(TweenTarget target, float to, float seconds);
  static Tween MoveLocal(TweenTarget target, Vec2 to, float seconds);
  static Tween MoveLocalX(TweenTarget target, float to, float seconds);
  static Tween MoveLocalY(TweenTarget target, float to, float seconds);
  static Tween Scale(TweenTarget target, Vec2 to, float seconds);
  static Tween Scale(TweenTarget target, float to, float seconds);
  static Tween ScaleX(TweenTarget target, float to, float seconds);
  static Tween ScaleY(TweenTarget target, float to, float seconds);
  // To a local rotation, the shorter way round.
  static Tween Rotate(TweenTarget target, float toDegrees, float seconds);
  static Tween RotateBy(TweenTarget target, float degrees, float seconds);

  // These work on any component that has the property.
  static Tween MoveAnchored(auto&& rect, Vec2 to, float seconds) {
    return Anchored(detail::Dereference(rect), to, BothAxes, seconds);
  }
  static Tween MoveAnchoredX(auto&& rect, float to, float seconds) {
    return Anchored(detail::Dereference(rect), Vec2(to), XAxis, seconds);
  }
  static Tween MoveAnchoredY(auto&& rect, float to, float seconds) {
    return Anchored(detail::Dereference(rect), Vec2(to), YAxis, seconds);
  }
  static Tween Alpha(auto&& target, float to, float seconds) {
    auto& it = detail::Dereference(target);
    return Property<float>(
        it, [&it] { return it.Alpha(); }, [&it](float alpha) { it.SetAlpha(alpha); }, to, seconds);
  }
  static Tween Tint(auto&& target, Color to, float seconds) {
    auto& it = detail::Dereference(target);
    return Property<Color>(
        it, [&it] { return it.Tint(); }, [&it](Color tint) { it.SetTint(tint); }, to, seconds);
  }

  Tween Ease(engine::Ease ease) const;
  Tween Delay(float seconds) const;
  Tween InRealTime(bool isRealTime = true) const;
  // For what the simulation moves, so that it comes out the same at any frame rate: it goes on by
  // a step before each physics step, its callbacks included, and a step sees it as it was at the
  // end of the one before. A frame shows it as of the frame's time, without callbacks, once it has
  // begun.
  Tween InSteps() const;
  // These never end unless given a count. Ping-pong counts a trip there and back as one.
  Tween Loop(int count = -1) const;
  Tween PingPong(int count = -1) const;

  // A callback names its owner, `this` or `WhileEnabled(this)`, and is dropped once that is over;
  // or it says `Forever`. Only one that captures nothing may come alone.
  Tween OnStart(Unowned auto action) const { return Starts(std::move(action)); }
  Tween OnUpdate(Unowned auto action) const { return Updates(std::move(action)); }
  Tween OnComplete(Unowned auto action) const { return Completes(std::move(action)); }
  Tween OnStart(auto owner, auto callback) const {
    return Starts(Bind(owner, std::move(callback)));
  }
  Tween OnUpdate(auto owner, auto callback) const {
    return Updates(Bind(owner, std::move(callback)));
  }
  Tween OnComplete(auto owner, auto callback) const {
    return Completes(Bind(owner, std::move(callback)));
  }

  // Moves it on at once, through its delay and along its course, as if it had begun this much
  // earlier; it may complete inside the call, so it comes after the callbacks. A tween that is
  // to follow another without a gap skips the other's `Overrun`. Less than nothing holds one that
  // has not begun back by that much.
  Tween Skip(float seconds) const;
  // How far beyond its end the frame that completed it went. Zero until then, and for a tween
  // that was cancelled or finished early.
  float Overrun() const;

  bool IsRunning() const;
  // Leaves the value where it is.
  void Cancel() const;
  // Leaves the value where it is, and runs the completion callback.
  void CancelWithCompletion() const;
  // Jumps to the end value, and runs the completion callback.
  void Finish() const;
  Wait operator co_await() const;

  // These concern every tween of the target's object and of that object's components.
  static bool IsTweening(TweenTarget target);
  static void CancelAll(TweenTarget target);
  static void CancelAllWithCompletion(TweenTarget target);
  static void FinishAll(TweenTarget target);

  // Makes room for this many tweens at once.
  static void Reserve(size_t count);

 private:
  // Is given the eased progress, which is exactly 1 at the end.
  using Apply = std::function<void(float)>;
  static constexpr glm::bvec2 XAxis{true, false};
  static constexpr glm::bvec2 YAxis{false, true};
  static constexpr glm::bvec2 BothAxes{true, true};

  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween Starts(Action action) const;
  Tween Updates(Action action) const;
  Tween Completes(Action action) const;

  // `begin` runs when the delay is over.
  static Tween Start(TweenTarget target, float seconds, std::function<Apply()> begin);
  template <class T>
  static Tween Property(TweenTarget target, std::function<T()> get, Setter<T> set, T to,
                        float seconds);
  static Tween Axes(TweenTarget target, const std::function<Vec2()>& get, Setter<Vec2> set, Vec2 to,
                    glm::bvec2 axes, float seconds);
  static Tween Transform(TweenTarget target, Vec2 (Object::*get)() const, void (Object::*set)(Vec2),
                         Vec2 to, glm::bvec2 axes, float seconds);
  static Tween Anchored(auto& rect, Vec2 to, glm::bvec2 axes, float seconds) {
    return Axes(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, axes, seconds);
  }
  static std::vector<Tween> AllOf(TweenTarget target);

  std::shared_ptr<TweenState> _state;
};

}  // namespace engine
