#include "engine/core/statics.h"

#include <atomic>
#include <deque>

namespace engine {
namespace {

struct Registration {
  std::function<void()> Reset;
  ResetStage Stage;
};

// A deque, since a reset may come upon a function's static for the first time and so add another.
using Registrations = std::deque<Registration>;

std::atomic<uint32_t> resetCount;

void RunStage(ResetStage stage) {
  const auto& registrations = Immortal<Registrations>();
  for (size_t i = 0; i < registrations.size(); ++i) {
    if (registrations[i].Stage == stage) registrations[i].Reset();
  }
}

}  // namespace

StaticReset::StaticReset(std::function<void()>&& reset, ResetStage stage) {
  Immortal<Registrations>().push_back({std::move(reset), stage});
}

void ResetEngine() {
  RunStage(ResetStage::Objects);
  RunStage(ResetStage::Statics);
  RunStage(ResetStage::Systems);
  ++resetCount;
}

uint32_t ResetCount() { return resetCount.load(std::memory_order_relaxed); }

}  // namespace engine
