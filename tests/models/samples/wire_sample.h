// One record of every kind beside its bytes, which were worked out by hand from the protocol.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "models/wire/codec.h"

namespace zubo {

using Bytes = std::vector<std::uint8_t>;

// Bytes in hexadecimal. Blanks only group them, and a group led by `#` is a count or a length.
struct Hex {
  struct Count {
    std::size_t Offset;
    std::size_t Width;
  };

  Bytes Data;
  std::vector<Count> Counts;

  Hex(const std::string& text);
};

struct WireSample {
  std::string Name;
  Hex Expected;
  Bytes Written;
  // Reads bytes as this kind of record and writes that again; nothing when the read fails.
  std::optional<Bytes> (*Rewrite)(std::span<const std::uint8_t>);

  template <WireRecord T>
  WireSample(std::string name, const T& record, const std::string& hex)
      : Name(std::move(name)),
        Expected(hex),
        Written(Encode(record)),
        Rewrite([](std::span<const std::uint8_t> bytes) {
          const std::optional<T> read = Decode<T>(bytes);
          return read ? std::optional(Encode(*read)) : std::nullopt;
        }) {}
};

using WireSamples = std::vector<WireSample>;

WireSamples RecordSamples();
WireSamples MessageSamples();
WireSamples LobbySamples();
const WireSamples& AllWireSamples();

}  // namespace zubo
