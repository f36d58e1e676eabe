// Builds a message body field by field.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A string or an array too long for its length field throws `std::length_error` and writes nothing.
class MessageWriter {
 public:
  // An integer at its own width, low byte first.
  template <std::integral T>
  void Write(T value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value), sizeof(T));
  }

  void WriteDouble(double value);

  // One to nine bytes, fewer for smaller values. 32-bit and 64-bit values share the form.
  void WritePacked(std::uint64_t value);

  // A 16-bit byte count, then the bytes.
  void WriteString(std::string_view text);
  void WriteByteArray(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t> Bytes() const { return _bytes; }
  std::vector<std::uint8_t> TakeBytes() { return std::exchange(_bytes, {}); }
  // Empties it for another message, keeping the room that the last one took.
  void Clear() { _bytes.clear(); }

 private:
  void WriteLength(std::size_t length, std::size_t limit);
  void WriteLittleEndian(std::uint64_t value, std::size_t width);

  std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
