// The limits and markers that the message reader and writer agree on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::encoding {

inline constexpr std::size_t MaxStringBytes = 32767;
inline constexpr std::size_t MaxArrayBytes = 65535;

// The first byte of a packed integer says how long it is:
//   0..240    the value itself
//   241..248  the high bits of value - 240; its low byte follows
//   249       value - 2288 follows in two bytes, high byte first
//   250..255  the value follows in three to eight bytes, low byte first
inline constexpr std::uint64_t PackedOneByteMax = 240;
inline constexpr std::uint64_t PackedTwoByteMax = 2287;
inline constexpr std::uint64_t PackedThreeByteMax = 67823;
inline constexpr std::uint8_t PackedTwoByteMarker = 241;
inline constexpr std::uint8_t PackedThreeByteMarker = 249;
inline constexpr std::uint8_t PackedWideMarker = 250;
inline constexpr std::size_t PackedWideMinBytes = 3;

}  // namespace engine::encoding
