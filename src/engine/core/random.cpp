/*
 * Draws numbers by stepping a 64-bit counter and mixing it; the other draws all build on `Next`.
 * Generators without a seed take theirs from one atomic counter, which starts from the system's
 * randomness and which `SeedAll` replaces.
 */
#include "engine/core/random.h"

#include <atomic>
#include <random>

namespace engine {
namespace {

// The generator is SplitMix64: a counter with this odd stride, put through a mixing function.
constexpr uint64_t Stride = 0x9E3779B97F4A7C15;

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

std::atomic<uint64_t>& NextSeed() {
  static std::atomic<uint64_t> seed = std::random_device()();
  return seed;
}

}  // namespace

Random::Random() : Random(NextSeed().fetch_add(Stride)) {}
// Without the mixing, seeds one stride apart, as `NextSeed` gives, would yield the same sequence
// shifted by one draw.
Random::Random(uint64_t seed) : _state(Mix(seed)) {}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::SeedAll(uint64_t seed) {
  Shared() = Random(seed);
  NextSeed() = seed + Stride;
}

uint32_t Random::Next() { return static_cast<uint32_t>(Mix(_state += Stride) >> 32); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 random bits to the span: for 0 to 3, a draw of 0x80000000 gives 1.
  return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

float Random::Value() {
  constexpr float Largest = (1 << 24) - 1;
  return static_cast<float>(Next() >> 8) / Largest;
}

Vec2 Random::InsideUnitCircle() {
  // The root keeps the density even: a quarter of the area lies within radius 0.5, where values up
  // to 0.25 land.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

}  // namespace engine
