// Shuffling.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace zubo {

namespace ListExtensions {

// Fisher-Yates from the end. A list of fewer than two items draws no number.
template <class T>
void Shuffle(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[random.Range(0, count)], list[count - 1]);
  }
}

}  // namespace ListExtensions

}  // namespace zubo
