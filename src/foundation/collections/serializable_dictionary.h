// The table in which a component is given its settings by key. Its stored form is two parallel
// lists.
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "models/common/ordered_map.h"

namespace zubo {

template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
 public:
  // An empty dictionary has neither list.
  struct StoredForm {
    std::optional<std::vector<Key>> Keys;
    std::optional<std::vector<Value>> Values;
  };

  using OrderedMap<Key, Value>::OrderedMap;

  // Throws for a key that is present already.
  void Add(Key key, Value value) {
    if (!OrderedMap<Key, Value>::Add(std::move(key), std::move(value))) {
      throw std::invalid_argument("The key is in the dictionary already");
    }
  }

  StoredForm Flatten() const {
    return this->empty() ? StoredForm{} : StoredForm{this->Keys(), this->Values()};
  }

  // Changes nothing unless both lists are there. A repeated key takes its last value, and a key
  // beyond the last value takes the default one.
  void Rebuild(const StoredForm& stored) {
    if (!stored.Keys || !stored.Values) return;
    this->clear();
    for (size_t i = 0; i < stored.Keys->size(); ++i) {
      (*this)[(*stored.Keys)[i]] = i < stored.Values->size() ? (*stored.Values)[i] : Value{};
    }
  }
};

}  // namespace zubo
