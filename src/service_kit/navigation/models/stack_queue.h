// A double-ended wait list, read from the front: pushed items go before the others, enqueued ones
// after them.
#pragma once

#include <list>

namespace TollikNavigation::Models {

template <class T>
class StackQueue {
 public:
  StackQueue() = default;
  template <class Sequence>
  explicit StackQueue(const Sequence& items) : _items(items.begin(), items.end()) {}

  void Push(T item) { _items.push_front(std::move(item)); }
  void Enqueue(T item) { _items.push_back(std::move(item)); }
  // The front item, or an empty one.
  T Pop() { return Take(_items.begin()); }
  // The BACK item, or an empty one.
  T Dequeue() { return _items.empty() ? T() : Take(std::prev(_items.end())); }
  T PeekStack() const { return _items.empty() ? T() : _items.front(); }

  int Count() const { return static_cast<int>(_items.size()); }
  void Clear() { _items.clear(); }
  bool CheckIfExists(const T& item) const {
    return std::ranges::find(_items, item) != _items.end();
  }

  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  T Take(typename std::list<T>::iterator at) {
    if (at == _items.end()) return T();
    T item = std::move(*at);
    _items.erase(at);
    return item;
  }

  std::list<T> _items;
};

}  // namespace TollikNavigation::Models
