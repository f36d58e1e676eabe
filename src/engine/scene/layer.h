// Layers sort objects for physics and for cameras. The game names its own: `constexpr Layer X{8};`.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// The value is a bit position in `LayerMask`, so a layer must lie between 0 and 31.
enum class Layer : uint8_t { Default = 0, Ui = 5 };

inline constexpr int LayerCount = 32;

class LayerMask {
 public:
  constexpr LayerMask() = default;
  // `Ui` is 5, so its mask is 1 << 5 = 32. The conversion is implicit, so a single layer can stand
  // wherever a mask is expected.
  constexpr LayerMask(Layer layer) : _bits(1U << static_cast<int>(layer)) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) _bits |= LayerMask(layer)._bits;
  }
  // Inverting the empty mask sets all 32 bits, including those of layers that have no name.
  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr uint32_t Bits() const { return _bits; }
  constexpr bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
  constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
  constexpr LayerMask operator~() const { return FromBits(~_bits); }
  bool operator==(const LayerMask&) const = default;

 private:
  // Being private, it leaves outside code to build masks from layers and not from raw bits.
  static constexpr LayerMask FromBits(uint32_t bits) {
    LayerMask mask;
    mask._bits = bits;
    return mask;
  }

  uint32_t _bits = 0;
};

}  // namespace engine
