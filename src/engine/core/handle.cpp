/*
 * Hands out slots and generations from one shared table, by which handles tell whether their
 * target lives. `Life` takes a slot on first use, and `End` raises its generation and frees it for
 * reuse. A `Lifetime` is alive while its generation equals the slot's.
 */
#include "engine/core/handle.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/statics.h"

namespace engine {
namespace {

// Slot 0 stays at generation 1: it is alive for `Forever` and dead for the default.
constexpr uint32_t ReservedGeneration = 1;

struct Slots {
  std::vector<uint32_t> Generations{ReservedGeneration};
  std::vector<uint32_t> Free;
};

}  // namespace

constinit const uint32_t* Lifetime::_generations = &ReservedGeneration;

Lifetime Lifetime::Begin() {
  auto& slots = Immortal<Slots>();
  if (slots.Free.empty()) {
    slots.Free.push_back(static_cast<uint32_t>(slots.Generations.size()));
    slots.Generations.push_back(1);
    // Growing the vector may move its storage, and `IsAlive` reads through this pointer.
    _generations = slots.Generations.data();
  }
  const uint32_t slot = slots.Free.back();
  slots.Free.pop_back();
  return {slot, slots.Generations[slot]};
}

void Lifetime::End() const {
  // Slot 0 is shared and must never be freed. The second test keeps a repeated `End` from freeing
  // a slot twice.
  if (_slot == 0 || !IsAlive()) return;
  auto& slots = Immortal<Slots>();
  ++slots.Generations[_slot];
  slots.Free.push_back(_slot);
}

Lifetime Trackable::Life() const {
  if (_life == Lifetime()) _life = Lifetime::Begin();
  return _life;
}

void ThrowDeadHandle(const char* signature, bool wasSet) {
  // The signature ends in "[T = TypeName]".
  std::string_view type = signature;
  type = type.substr(type.rfind("= ") + 2);
  type.remove_suffix(1);
  throw std::logic_error(fmt::format("Use of {} {}", wasSet ? "a destroyed" : "an unset", type));
}

}  // namespace engine
