/*
 * Keeps an event's subscriptions in an immutable list that is replaced at each change and walked
 * at each raise. Adding and removing go through `Edit`, which also drops dead entries. `Dispatch`
 * holds the list it began with, so a handler added or removed during a raise affects only later
 * raises. Ids and the total count are shared by all events.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

std::atomic<uint64_t> lastId;
std::atomic<size_t> totalSubscriptions;

template <class Items, class Predicate>
void EraseLast(Items& items, Predicate matches) {
  const auto found = std::find_if(items.rbegin(), items.rend(), matches);
  // `base()` of a reverse iterator points one past its element, so stepping on first makes it
  // point at the match itself.
  if (found != items.rend()) items.erase(std::next(found).base());
}

}  // namespace

struct EventBase::Entry {
  Entry(Lifetime owner, Key key, Thunk call) : Owner(owner), Handler(key), Call(std::move(call)) {
    ++totalSubscriptions;
  }
  ~Entry() { --totalSubscriptions; }

  bool IsLive() const {
    // An entry made under a different reset count is dead, even one that belongs to `Forever`.
    return MadeAfterReset == ResetCount() && (Owner == Lifetime::Forever() || Owner.IsAlive());
  }

  Lifetime Owner;
  Key Handler;
  Thunk Call;
  Subscription Id{++lastId};
  uint32_t MadeAfterReset = ResetCount();
};

template <class Change>
void EventBase::Edit(Change change) {
  Entries entries = _entries ? *_entries : Entries();
  std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
  change(entries);
  // An empty list is stored as null, which lets `Dispatch` return at once.
  _entries = entries.empty() ? nullptr : std::make_shared<const Entries>(std::move(entries));
}

Subscription EventBase::Add(Lifetime owner, Key key, Thunk thunk) {
  const auto entry = std::make_shared<const Entry>(owner, key, std::move(thunk));
  Edit([&](Entries& entries) { entries.push_back(entry); });
  return entry->Id;
}

void EventBase::Remove(Lifetime owner, const Key& key) {
  Edit([&](Entries& entries) {
    EraseLast(entries, [&](const auto& e) { return e->Owner == owner && e->Handler == key; });
  });
}

void EventBase::Unsubscribe(Subscription subscription) {
  Edit([&](Entries& entries) {
    EraseLast(entries, [&](const auto& entry) { return entry->Id == subscription; });
  });
}

void EventBase::UnsubscribeAll(const Trackable* owner) {
  Edit([&](Entries& entries) {
    std::erase_if(entries, [&](const auto& entry) { return entry->Owner == owner->Life(); });
  });
}

size_t EventBase::SubscriberCount() const {
  return _entries ? std::ranges::count_if(*_entries, &Entry::IsLive) : 0;
}

size_t EventBase::TotalSubscriptions() { return totalSubscriptions; }

void EventBase::Dispatch(void* arguments) const {
  // A handler may destroy the event itself, so `this` is not used past this line.
  const std::shared_ptr<const Entries> snapshot = _entries;
  if (!snapshot) return;
  for (const auto& entry : *snapshot) {
    // Asked just before each call, since an earlier handler in the same raise may have ended this
    // entry's owner.
    if (entry->IsLive()) Guarded([&] { entry->Call(arguments); });
  }
}

}  // namespace engine
