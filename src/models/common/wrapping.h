// Arithmetic that wraps at the width of the field, as the server's does, without signed overflow.
#pragma once

#include <concepts>
#include <cstdint>

namespace zubo {

template <std::integral T>
constexpr T WrappingAdd(T value, std::integral auto amount) {
  return static_cast<T>(static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(amount));
}

template <std::integral T>
constexpr T WrappingSubtract(T value, std::integral auto amount) {
  return static_cast<T>(static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(amount));
}

// The rule of bonuses: only the fields that hold something are raised.
constexpr void AddIfPositive(std::integral auto amount, std::integral auto&... fields) {
  ((fields = fields > 0 ? WrappingAdd(fields, amount) : fields), ...);
}

}  // namespace zubo
