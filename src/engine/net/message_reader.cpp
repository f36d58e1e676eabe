/*
 * Decodes a message body from front to back, straight from the caller's bytes. `Take` does the
 * bounds check and moves the position, and the fixed-width, packed, string and array reads all
 * come down to it. A failure puts the position at the end, so whatever is read next finds nothing
 * left and a truncated record runs out harmlessly until the caller asks `Failed()`.
 */
#include "engine/net/message_reader.h"

#include <bit>
#include <limits>

#include "engine/net/message_encoding.h"

namespace engine {

using namespace encoding;

double MessageReader::ReadDouble() { return std::bit_cast<double>(Read<std::uint64_t>()); }

std::uint32_t MessageReader::ReadPacked32() {
  const std::uint64_t value = ReadPacked64();
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    Fail();
    return 0;
  }
  return static_cast<std::uint32_t>(value);
}

std::uint64_t MessageReader::ReadPacked64() {
  const std::uint64_t marker = Read<std::uint8_t>();
  if (marker <= PackedOneByteMax) {
    return marker;
  }
  if (marker >= PackedWideMarker) {
    return ReadLittleEndian(PackedWideMinBytes + marker - PackedWideMarker);
  }
  const bool isThreeBytes = marker == PackedThreeByteMarker;
  const std::uint64_t base = isThreeBytes ? PackedTwoByteMax + 1 : PackedOneByteMax;
  // 1000 arrives as 243, 248: high is 243 - 241 = 2, and 240 + 2 * 256 + 248 = 1000. High and low
  // are read in separate statements because operands of one sum may be evaluated in either order.
  const std::uint64_t high = isThreeBytes ? Read<std::uint8_t>() : marker - PackedTwoByteMarker;
  const std::uint64_t low = Read<std::uint8_t>();
  // Without this test a cut-off field would yield its base instead of zero.
  return _failed ? 0 : base + (high << 8) + low;
}

std::string MessageReader::ReadString() {
  const std::size_t length = Read<std::uint16_t>();
  if (length > MaxStringBytes) {
    Fail();
  }
  // After a `Fail` above nothing remains, so this takes nothing and the string is empty.
  const auto bytes = Take(length);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> MessageReader::ReadByteArray() {
  const auto bytes = Take(Read<std::uint16_t>());
  return {bytes.begin(), bytes.end()};
}

void MessageReader::Rewind() {
  _position = 0;
  _failed = false;
  _failureReason.clear();
}

void MessageReader::Fail(std::string reason) {
  _position = _bytes.size();
  if (!_failed) _failureReason = std::move(reason);
  _failed = true;
}

std::span<const std::uint8_t> MessageReader::Take(std::size_t count) {
  if (count > Remaining()) {
    Fail();
    return {};
  }
  const auto taken = _bytes.subspan(_position, count);
  _position += count;
  return taken;
}

std::uint64_t MessageReader::ReadLittleEndian(std::size_t width) {
  std::uint64_t value = 0;
  int shift = 0;
  for (const std::uint64_t byte : Take(width)) {
    value |= byte << shift;
    shift += 8;
  }
  return value;
}

}  // namespace engine
