// The actions that follow a danger in front of a bot, and drop it once it is behind.
#pragma once

#include "bots/actions/action.h"

namespace zubo::ZuBoAI {

// Follows a bat swarm that flies at the bot.
class BatTrackingAction final : public Action {
 public:
  void Act(BasicState& state) override;
};

// Follows a swinging pendulum.
class PendulumTrackingAction final : public Action {
 public:
  void Act(BasicState& state) override;
};

}  // namespace zubo::ZuBoAI
