// Forms other than the default in which a field can travel, for use inside `Fields`:
//   wire(Name, Packed(Port), As<std::int32_t>(League), Counted<std::int16_t>(Items));
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "models/wire/wire.h"

namespace zubo {

template <class Transfer>
struct FieldForm {
  Transfer Fields;
};

// At another width than the field's own. Reading a wider number keeps its low bits.
template <std::integral Width, class T>
auto As(T& field) {
  return FieldForm{[&field](Wire& wire) {
    auto number = static_cast<Width>(field);
    wire(number);
    if (wire.IsReading()) {
      field = static_cast<T>(number);
    }
  }};
}

// As a packed integer of 32 bits, or 64 for a 64-bit field. A negative value is sign-extended.
template <std::integral T>
auto Packed(T& field) {
  return FieldForm{[&field](Wire& wire) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    auto bits = static_cast<Bits>(field);
    wire.Packed(bits);
    if (wire.IsReading()) {
      field = static_cast<T>(bits);
    }
  }};
}

// A list or a map behind a count wider than a byte.
template <std::integral Width, class Collection>
auto Counted(Collection& items) {
  return FieldForm{[&items](Wire& wire) { wire.Collection<Width>(items); }};
}

// A map of which only the values travel; each holds its key in the given member.
template <std::integral Width = std::uint8_t, class Key, class Value>
auto KeyedBy(OrderedMap<Key, Value>& map, Key Value::* keyOf) {
  return FieldForm{[&map, keyOf](Wire& wire) { wire.Collection<Width>(map, keyOf); }};
}

// A date as 64 bits of ticks and kind.
struct BinaryDate {
  DateTime& Date;

  void Fields(Wire& wire);
};

// A float as 16 bits.
struct Half {
  float& Value;

  void Fields(Wire& wire);
};

}  // namespace zubo
