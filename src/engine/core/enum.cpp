/*
 * Cuts the compiler's spelling of a value list into names and looks them up both ways. The
 * constructor fills `_names` by offset from `first`, and `_values` with real members alone. The
 * names are views into `signature`, whose text must outlive the table.
 */
#include "engine/core/enum.h"

namespace engine::detail {

// The signature ends in: [Values = <game::Fruit::Apple, (game::Fruit)1, game::Fruit::Pear>]
EnumTable::EnumTable(std::string_view signature, int first) : _first(first) {
  std::string_view rest = signature.substr(0, signature.rfind('>'));
  for (int value = first; !rest.empty(); ++value) {
    const size_t comma = rest.find(", ");
    const std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? "" : rest.substr(comma + 2);

    // The last `:` in `game::Fruit::Apple` leaves `Apple`; in `(game::Fruit)1` a `)` comes last,
    // so value 1 gets an empty name.
    const size_t separator = item.find_last_of(":)");
    const bool isMember = item[separator] == ':';
    _names.push_back(isMember ? item.substr(separator + 1) : "");
    if (isMember) _values.push_back(value);
  }
}

std::string_view EnumTable::NameOf(long long value) const {
  const bool isInRange = value >= _first && value < _first + std::ssize(_names);
  return isInRange ? _names[value - _first] : "";
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const int value : _values) {
    if (NameOf(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace engine::detail
