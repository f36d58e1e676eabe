// Puts all global state back as it was at launch, so that tests and restarts can share a process.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Destroys every object, ends every subscription, routine and tween, runs every `StaticReset` and
// drops every system. Never call it inside a frame.
void ResetEngine();

// How many times `ResetEngine` has run.
uint32_t ResetCount();

// Objects go first, while their last callbacks still find everything else in place.
enum class ResetStage : uint8_t { Objects, Statics, Systems };

// Define one at namespace scope beside each mutable static: `const StaticReset reset(a, b);` sets
// `a` and `b` to `{}`, and `const StaticReset reset([] { ... });` runs the function.
class StaticReset {
 public:
  explicit StaticReset(std::function<void()>&& reset, ResetStage stage = ResetStage::Statics);

  template <class... Variables>
  explicit StaticReset(Variables&... variables)
      : StaticReset([&variables...] { ((variables = Variables{}), ...); }) {}
};

// The one `T` that is made on first use and never destroyed, so that it can serve the constructors
// and destructors of other statics.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace engine
