/*
 * Appends the fields of a message to one growing buffer, in the order of the calls and in the form
 * that `MessageReader` expects. Integers of all kinds end in `WriteLittleEndian`; strings and
 * arrays put a checked 16-bit length first. No field names or types are written, so the reader
 * must ask for the same fields in the same order.
 */
#include "engine/net/message_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/net/message_encoding.h"

namespace engine {

using namespace encoding;

void MessageWriter::WriteDouble(double value) { Write(std::bit_cast<std::uint64_t>(value)); }

void MessageWriter::WritePacked(std::uint64_t value) {
  if (value <= PackedOneByteMax) {
    Write(static_cast<std::uint8_t>(value));
  } else if (value <= PackedTwoByteMax) {
    const std::uint64_t rest = value - PackedOneByteMax;
    // `Write` takes its width from the argument's type: without the cast, eight bytes would go
    // out.
    Write(static_cast<std::uint8_t>(PackedTwoByteMarker + (rest >> 8)));
    Write(static_cast<std::uint8_t>(rest));
  } else if (value <= PackedThreeByteMax) {
    // 5000 leaves 2712, which goes out as 249, 10, 152.
    const std::uint64_t rest = value - (PackedTwoByteMax + 1);
    Write(PackedThreeByteMarker);
    Write(static_cast<std::uint8_t>(rest >> 8));
    Write(static_cast<std::uint8_t>(rest));
  } else {
    // Rounds the bits up to whole bytes: 70000 has 17 bits, so three bytes and marker 250; a full
    // 64 bits give eight and 255.
    const auto width = std::max<std::size_t>(PackedWideMinBytes, (std::bit_width(value) + 7) / 8);
    Write(static_cast<std::uint8_t>(PackedWideMarker + width - PackedWideMinBytes));
    WriteLittleEndian(value, width);
  }
}

void MessageWriter::WriteString(std::string_view text) {
  WriteLength(text.size(), MaxStringBytes);
  _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void MessageWriter::WriteByteArray(std::span<const std::uint8_t> bytes) {
  WriteLength(bytes.size(), MaxArrayBytes);
  _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void MessageWriter::WriteLength(std::size_t length, std::size_t limit) {
  // Checked before anything is appended, so a throw leaves the buffer as it was.
  if (length > limit) {
    throw std::length_error(
        fmt::format("A message field of {} bytes is above the limit of {}", length, limit));
  }
  Write(static_cast<std::uint16_t>(length));
}

void MessageWriter::WriteLittleEndian(std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

}  // namespace engine
