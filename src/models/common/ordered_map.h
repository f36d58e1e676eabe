// A small map that lists its entries in the order in which they were added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zubo {

// The catalogues hold a few dozen entries, so a lookup is a linear search. An entry keeps its
// address until it is removed.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) {
      Add(key, value);
    }
  }

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    return entry == _entries.end() ? nullptr : &entry->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Throws `std::out_of_range` when the key is absent.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) {
      return *value;
    }
    throw std::out_of_range("The given key is not in the map");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  // Adds a zero or empty value when the key is absent.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }

  Value ValueOr(const Key& key, const Value& fallback) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // False, and no change, when the key is present.
  bool Add(Key key, Value value) {
    if (Contains(key)) {
      return false;
    }
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // The key is a copy because callers often take it from the entry that goes.
  bool Remove(Key key) {
    return _entries.remove_if([&](const value_type& entry) { return entry.first == key; }) != 0;
  }

  // Removes the entries whose value meets the condition.
  template <class Condition>
  void RemoveIf(Condition condition) {
    _entries.remove_if([&](const value_type& entry) { return condition(entry.second); });
  }

  std::vector<Key> Keys() const { return Column(&value_type::first); }
  std::vector<Value> Values() const { return Column(&value_type::second); }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  template <class T>
  std::vector<T> Column(T value_type::* member) const {
    std::vector<T> column;
    column.reserve(size());
    for (const value_type& entry : _entries) {
      column.push_back(entry.*member);
    }
    return column;
  }

  std::list<value_type> _entries;
};

}  // namespace zubo
