#include "engine/core/system.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

struct Running {
  std::unique_ptr<System> Owned;
  System** Instance;
};

std::vector<Running>& Systems() { return Immortal<std::vector<Running>>(); }

// The latest goes first, since it may rest on those that its constructor asked for.
void DropSystems() {
  while (!Systems().empty()) {
    const Running last = std::move(Systems().back());
    Systems().pop_back();
    *last.Instance = nullptr;
  }
}

const StaticReset reset(DropSystems, ResetStage::Systems);

}  // namespace

void detail::AdoptSystem(std::unique_ptr<System> system, System*& instance) {
  instance = system.get();
  Systems().push_back({std::move(system), &instance});
}

void RunSystems(Phase phase) {
  // By index, since running one system may make another.
  for (size_t i = 0; i < Systems().size(); ++i) Guarded([&] { Systems()[i].Owned->Run(phase); });
}

}  // namespace engine
