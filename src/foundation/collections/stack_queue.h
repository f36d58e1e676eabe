// A double-ended wait list.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>

namespace zubo {

// Keeps items in a deque that can be added to, read and taken from at both ends, and searched with
// Equal. Peeking at an empty list gives a default T, while taking from it throws.
template <class T, class Equal = std::equal_to<T>>
class StackQueue {
 public:
  // `Push`, `Pop` and `PeekStack` work at the front.
  void Push(T item) { _items.push_front(std::move(item)); }
  T Pop() { return Take(0); }
  T PeekStack() const { return _items.empty() ? T{} : _items.front(); }

  // `Enqueue`, `Dequeue` and `PeekQueue` all work at the back.
  void Enqueue(T item) { _items.push_back(std::move(item)); }
  T Dequeue() { return Take(_items.size() - 1); }
  T PeekQueue() const { return _items.empty() ? T{} : _items.back(); }

  int Count() const { return static_cast<int>(_items.size()); }
  bool CheckIfExists(const T& item) const { return Find(item) != _items.end(); }
  void Clear() { _items.clear(); }
  // Removes only the first equal item from the front; without a match nothing changes.
  void Remove(const T& item) {
    if (const auto found = Find(item); found != _items.end()) _items.erase(found);
  }

 private:
  auto Find(const T& item) const {
    return std::ranges::find_if(_items, [&](const T& other) { return Equal()(other, item); });
  }

  T Take(size_t index) {
    // `at` checks the index. On an empty list Dequeue's size() - 1 wraps to the largest size_t,
    // which is refused just as Pop's 0 is.
    T item = std::move(_items.at(index));
    _items.erase(_items.begin() + static_cast<ptrdiff_t>(index));
    return item;
  }

  std::deque<T> _items;
};

}  // namespace zubo
