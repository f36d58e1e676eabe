// Records to bytes and back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "models/wire/wire.h"

namespace zubo {

// Throws a `std::logic_error` for what the wire cannot carry: a collection beyond the range of its
// count, or a string that is too long.
template <WireRecord T>
void Serialize(const T& record, engine::MessageWriter& writer) {
  Wire wire(writer);
  // `Fields` is not const because reading shares it; a writing wire changes nothing.
  const_cast<T&>(record).Fields(wire);
}

template <WireRecord T>
std::vector<std::uint8_t> Encode(const T& record) {
  engine::MessageWriter writer;
  Serialize(record, writer);
  return writer.TakeBytes();
}

// Nothing when the message is cut short or malformed. Bytes after the record are left unread.
template <WireRecord T>
std::optional<T> Decode(engine::MessageReader& reader) {
  std::optional<T> record(std::in_place);
  Wire wire(reader);
  record->Fields(wire);
  if (reader.Failed()) {
    record.reset();
  }
  return record;
}

template <WireRecord T>
std::optional<T> Decode(std::span<const std::uint8_t> bytes) {
  engine::MessageReader reader(bytes);
  return Decode<T>(reader);
}

// The record as a peer would see it. Unlike a plain copy it shares no quest or achievement progress
// with the original.
template <WireRecord T>
T Clone(const T& record) {
  return Decode<T>(Encode(record)).value();
}

}  // namespace zubo
