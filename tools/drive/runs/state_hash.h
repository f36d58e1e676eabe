// A fingerprint of what the race simulates, to tell whether two runs of it went the same way.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "foundation/prelude.h"

namespace zubo::drive {

// FNV-1a over exact bit patterns, so that a float one unit in the last place apart changes it.
class StateHasher {
 public:
  void Add(uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      _hash = (_hash ^ ((value >> (byte * 8)) & 0xff)) * Prime;
    }
  }
  void Add(float value) { Add(uint64_t{std::bit_cast<uint32_t>(value)}); }
  void Add(Vec2 value) {
    Add(value.x);
    Add(value.y);
  }
  void Add(bool value) { Add(uint64_t{value}); }
  void Add(int value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
  void Add(std::string_view text) {
    for (const char c : text) _hash = (_hash ^ static_cast<unsigned char>(c)) * Prime;
    Add(uint64_t{text.size()});
  }

  uint64_t Value() const { return _hash; }

 private:
  static constexpr uint64_t Prime = 0x100000001b3;
  uint64_t _hash = 0xcbf29ce484222325;
};

// Of every racer, body, rope, banana and spell in the scenes, and the race's clock in steps. Only
// what the physics steps hold counts: where a body was at its last step, not where it is drawn.
uint64_t HashSimulation();

}  // namespace zubo::drive
