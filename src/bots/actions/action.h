// One decision unit of a bot. A state runs its actions in order; one action object may serve many
// states and bots, so it keeps nothing between calls beyond scratch buffers.
#pragma once

namespace zubo::ZuBoAI {

class BasicState;

class Action {
 public:
  virtual ~Action() = default;
  virtual void Act(BasicState& state) = 0;
};

}  // namespace zubo::ZuBoAI
