// Names and lists the members of any `enum class`, with no table written by hand.
//
// Members are looked for among the values 0 to 255. An enumeration with others declares, beside
// itself: `constexpr engine::EnumRange RangeOf(MessageType) { return {0, 799}; }`.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

struct EnumRange {
  int First = 0;
  int Last = 255;
};

template <ScopedEnum E>
constexpr auto ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

namespace detail {

// The members of one enumeration, read from the compiler's spelling of a list of its values: a
// member is spelt by its name there, and any other value as a cast.
class EnumTable {
 public:
  EnumTable(std::string_view signature, int first);

  std::string_view NameOf(long long value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  std::span<const int> Values() const { return _values; }

 private:
  int _first;
  std::vector<std::string_view> _names;
  std::vector<int> _values;
};

template <auto... Values>
const char* Spell() {
  return __PRETTY_FUNCTION__;
}

template <ScopedEnum E>
constexpr EnumRange SearchRange() {
  if constexpr (requires { RangeOf(E{}); }) return RangeOf(E{});
  return {};
}

template <ScopedEnum E>
const EnumTable& TableOf() {
  constexpr EnumRange Range = SearchRange<E>();
  static const EnumTable table = []<int... Index>(std::integer_sequence<int, Index...>) {
    constexpr int First = SearchRange<E>().First;
    return EnumTable(Spell<static_cast<E>(First + Index)...>(), First);
  }(std::make_integer_sequence<int, Range.Last - Range.First + 1>());
  return table;
}

}  // namespace detail

template <ScopedEnum E>
bool IsDefined(E value) {
  return !detail::TableOf<E>().NameOf(ToUnderlying(value)).empty();
}

// The member's name, or the number for a value that is no member.
template <ScopedEnum E>
std::string NameOf(E value) {
  const std::string_view name = detail::TableOf<E>().NameOf(ToUnderlying(value));
  return name.empty() ? std::to_string(ToUnderlying(value)) : std::string(name);
}

template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::TableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// All members, in ascending order of value.
template <ScopedEnum E>
const std::vector<E>& ValuesOf() {
  static const std::vector<E> members = [] {
    std::vector<E> list;
    for (const int value : detail::TableOf<E>().Values()) list.push_back(static_cast<E>(value));
    return list;
  }();
  return members;
}

}  // namespace engine

template <engine::ScopedEnum E>
  requires(!std::is_same_v<E, std::byte>)
struct fmt::formatter<E> : formatter<string_view> {
  auto format(E value, format_context& context) const {
    return formatter<string_view>::format(engine::NameOf(value), context);
  }
};
