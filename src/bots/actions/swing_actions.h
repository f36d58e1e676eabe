// The actions that decide when a bot lets go of its rope, and how it climbs or descends on it.
#pragma once

#include <array>

#include "bots/actions/action.h"
#include "foundation/prelude.h"

namespace engine {
class Collider;
}

namespace zubo::ZuBoAI {

// The general swing and steering controller.
class BasicSwingAction : public Action {
 public:
  void Act(BasicState& state) override;

 private:
  std::array<Collider*, 10> _colliderCache{};
};

// Also holds on low in the level while a pendulum is being avoided.
class PendulumSwingAction final : public BasicSwingAction {
 public:
  void Act(BasicState& state) override;
};

// Rises above a bat swarm that comes at the bot, and lets go once it is high enough.
class BatAvoidSwingAction final : public Action {
 public:
  void Act(BasicState& state) override;

  // The least climbing speed that is worth climbing on for, instead of letting go.
  float DisruptVThreshold = 2;
};

}  // namespace zubo::ZuBoAI
