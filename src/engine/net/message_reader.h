// Reads the fields of a message body that a peer sent and that therefore may be anything.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A read past the end, or of a malformed field, marks the reader as failed. From then on every read
// yields zero or nothing, so a caller reads a whole record and asks `Failed()` once.
// The reader does not own the bytes.
class MessageReader {
 public:
  explicit MessageReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  // An integer at its own width, low byte first.
  template <std::integral T>
  T Read() {
    return static_cast<T>(ReadLittleEndian(sizeof(T)));
  }

  double ReadDouble();
  std::uint32_t ReadPacked32();
  std::uint64_t ReadPacked64();
  std::string ReadString();
  std::vector<std::uint8_t> ReadByteArray();

  // Goes back to the first byte and forgets a failure.
  void Rewind();

  // For a record that finds a value it cannot accept, with what is wrong, for the log.
  void Fail(std::string reason = {});

  bool Failed() const { return _failed; }
  // The first reason given to `Fail`, if any.
  const std::string& FailureReason() const { return _failureReason; }
  std::size_t Remaining() const { return _bytes.size() - _position; }

 private:
  std::span<const std::uint8_t> Take(std::size_t count);
  std::uint64_t ReadLittleEndian(std::size_t width);

  std::span<const std::uint8_t> _bytes;
  std::size_t _position = 0;
  bool _failed = false;
  std::string _failureReason;
};

}  // namespace engine
