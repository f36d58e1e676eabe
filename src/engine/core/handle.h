// Weak references that know when their target is gone. For the main thread only.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Names one life of a slot in a shared table. The slot's generation moves on when that life ends.
class Lifetime {
 public:
  // The default is a life that never was.
  constexpr Lifetime() = default;
  static constexpr Lifetime Forever() { return {0, 1}; }

  bool IsAlive() const { return _generations[_slot] == _generation; }
  uint64_t Id() const { return uint64_t{_generation} << 32 | _slot; }
  auto operator<=>(const Lifetime&) const = default;

 private:
  friend class Trackable;

  constexpr Lifetime(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}
  static Lifetime Begin();
  void End() const;

  static const uint32_t* _generations;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

// The base of whatever a handle can point to, or a subscription, routine or tween can belong to.
// A copy is a new identity.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }
  ~Trackable() { _life.End(); }

  Lifetime Life() const;
  // Ends the life before the memory goes.
  void Expire() { Life().End(); }
  // Ends the life and begins another.
  void Renew() { std::exchange(_life, {}).End(); }

 private:
  // Begun on first use, so that something nobody tracks never touches the table.
  mutable Lifetime _life;
};

[[noreturn]] void ThrowDeadHandle(const char* signature, bool wasSet);

// Tests false when unset or destroyed, and throws when used then. It keeps its identity after the
// target is gone, so it stays valid as a map key. `T` may be incomplete where the handle is
// declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U& target) : Handle(&target) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : _target(other.Get()), _life(other.Life()) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  Lifetime Life() const { return _life; }
  explicit operator bool() const { return _life.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_life.IsAlive()) ThrowDeadHandle(__PRETTY_FUNCTION__, _life != Lifetime());
    return _target;
  }

  bool operator==(const Handle& other) const { return _life == other._life; }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !_life.IsAlive(); }
  auto operator<=>(const Handle& other) const { return _life <=> other._life; }

 private:
  T* _target = nullptr;
  Lifetime _life;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Trackable> T>
Handle(T&) -> Handle<T>;

// A stretch of an owner's life: a callback tied to it may use `Self`, and ends when `Life` does,
// which may be before `Self` is destroyed. `WhileEnabled(this)` makes one for a component.
template <class Self>
struct Period {
  Self* Owner;
  Lifetime Life;
};

// Says that a callback uses nothing which could die before whatever calls it.
struct ForeverTag {
  explicit constexpr ForeverTag() = default;
};
inline constexpr ForeverTag Forever{};

// A callback that does nothing once its owner's life, or the period it was tied to, is over.
template <class Callback>
class Bound {
 public:
  Bound(Lifetime life, Callback callback) : _life(life), _callback(std::move(callback)) {}

  template <class... Args>
    requires std::invocable<const Callback&, Args...>
  void operator()(Args&&... args) const {
    if (_life.IsAlive()) std::invoke(_callback, std::forward<Args>(args)...);
  }

 private:
  Lifetime _life;
  Callback _callback;
};

namespace detail {

template <class Callback>
inline constexpr bool IsBound = false;
template <class Callback>
inline constexpr bool IsBound<Bound<Callback>> = true;

// A method is called on the owner; a lambda is expected to use it itself.
template <class Self, class Callback>
auto Attach(Self* owner, Callback callback) {
  if constexpr (std::is_member_function_pointer_v<Callback>) {
    return std::bind_front(callback, owner);
  } else {
    return callback;
  }
}

}  // namespace detail

// A callback that may be given with no owner: a function, a lambda that captures nothing, or a
// callback that `Bind` has tied to one. Anything else names its owner, or says `Forever`.
template <class Callback>
concept Unowned =
    std::is_pointer_v<std::decay_t<Callback>> ||
    (std::is_class_v<std::decay_t<Callback>> && std::is_empty_v<std::decay_t<Callback>>) ||
    detail::IsBound<std::decay_t<Callback>>;

// The life that a callback tied to `owner` ends with.
template <std::derived_from<Trackable> Self>
Lifetime LifeOf(const Self* owner) {
  return owner->Life();
}
template <class Self>
Lifetime LifeOf(const Period<Self>& period) {
  return period.Life;
}
constexpr Lifetime LifeOf(ForeverTag /*forever*/) { return Lifetime::Forever(); }

// Wraps a method of `owner`, or a lambda that uses it, in a callback that does nothing once the
// owner is gone, or once the period is over.
template <std::derived_from<Trackable> Self, class Callback>
auto Bind(Self* owner, Callback callback) {
  return Bound(owner->Life(), detail::Attach(owner, std::move(callback)));
}
template <class Self, class Callback>
auto Bind(Period<Self> period, Callback callback) {
  return Bound(period.Life, detail::Attach(period.Owner, std::move(callback)));
}
template <class Callback>
auto Bind(ForeverTag /*forever*/, Callback callback) {
  return Bound(Lifetime::Forever(), std::move(callback));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& handle) const { return handle.Life().Id(); }
};
