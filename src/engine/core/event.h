// A synchronous multicast event whose subscriptions end with their owners.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Names one subscription, for a handler that has no other name.
enum class Subscription : uint64_t { None };

// What does not depend on the event's arguments.
class EventBase {
 public:
  EventBase() = default;
  // Subscribers listen to one particular event, so copying neither gives nor takes any.
  EventBase(const EventBase&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing.
  EventBase& operator=(const EventBase&) { return *this; }

  // These remove the latest matching subscription, if there is one.
  void Unsubscribe(Subscription subscription);
  template <class Method>
  void Unsubscribe(const Trackable* owner, Method method) {
    Remove(owner->Life(), KeyOf(method));
  }
  // For a method tied to `WhileEnabled(this)`, within the same period.
  template <class Self, class Method>
  void Unsubscribe(Period<Self> period, Method method) {
    Remove(period.Life, KeyOf(method));
  }
  template <class... Args>
  void Unsubscribe(void (*function)(Args...)) {
    Remove(Lifetime::Forever(), KeyOf(function));
  }

  void UnsubscribeAll(const Trackable* owner);
  void Clear() { _entries.reset(); }
  size_t SubscriberCount() const;
  // Of all events together, for finding leaks.
  static size_t TotalSubscriptions();

  // So that a record which holds an event can still default its comparison.
  bool operator==(const EventBase&) const { return true; }

 protected:
  using Key = std::array<std::byte, 2 * sizeof(void*)>;
  using Thunk = std::function<void(void* arguments)>;

  template <class Handler>
  static Key KeyOf(const Handler& handler) {
    Key key{};
    if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
      std::memcpy(key.data(), static_cast<const void*>(&handler), sizeof(Handler));
    }
    return key;
  }

  Subscription Add(Lifetime owner, Key key, Thunk thunk);
  void Dispatch(void* arguments) const;

 private:
  struct Entry;
  using Entries = std::vector<std::shared_ptr<const Entry>>;

  void Remove(Lifetime owner, const Key& key);
  template <class Change>
  void Edit(Change change);

  // Never changed in place, so that a raise holds its snapshot without allocating.
  std::shared_ptr<const Entries> _entries;
};

// Handlers run in subscription order, over a snapshot taken when the raise begins. One that throws
// does not stop the others. A handler takes the event's arguments, or none.
template <class... Args>
class Event : public EventBase {
 public:
  // `handler` is a method of `owner`, or a lambda that may use it. The subscription ends with the
  // owner, or with the period, as for `WhileEnabled(this)`.
  template <std::derived_from<Trackable> Self, class Handler>
  Subscription Subscribe(Self* owner, Handler handler) {
    return Tie(owner, owner->Life(), std::move(handler));
  }
  template <class Self, class Handler>
  Subscription Subscribe(Period<Self> period, Handler handler) {
    return Tie(period.Owner, period.Life, std::move(handler));
  }

  // For a handler that uses nothing which could die before the event does. One that captures
  // anything says so with `Forever`.
  template <Unowned Handler>
  Subscription Subscribe(Handler handler) {
    return Subscribe(Forever, std::move(handler));
  }
  template <class Handler>
  Subscription Subscribe(ForeverTag /*forever*/, Handler handler) {
    const Key key = KeyOf(handler);
    return Add(Lifetime::Forever(), key, MakeThunk(std::move(handler)));
  }

  void Raise(Args... args) const {
    Arguments arguments(args...);
    Dispatch(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Self, class Handler>
  Subscription Tie(Self* owner, Lifetime life, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Add(life, KeyOf(handler), MakeThunk(std::bind_front(handler, owner)));
    } else {
      return Add(life, Key(), MakeThunk(std::move(handler)));
    }
  }

  template <class Handler>
  static Thunk MakeThunk(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Handler&, Args&...>) {
        std::apply(handler, *static_cast<Arguments*>(arguments));
      } else {
        handler();
      }
    };
  }
};

}  // namespace engine
