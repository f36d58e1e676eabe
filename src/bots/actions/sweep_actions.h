// The sensing actions, which fill a moving state's view of what is around and ahead of its bot.
#pragma once

#include <vector>

#include "bots/actions/action.h"
#include "engine/physics/physics.h"
#include "foundation/prelude.h"

namespace zubo {
class MpBotCharacterController;
}

namespace zubo::ZuBoAI {

class MovingState;

// What is near the bot, and which spell box it can reach.
class SweepAction : public Action {
 public:
  void Act(BasicState& state) override;

  static std::vector<Collider*> GetColliderList(std::span<const CastHit> hits);
  // By the distance of each collider's centre from where the last hit's shape was.
  static std::vector<Collider*> SortObstaclePriority(std::span<const CastHit> hits);

 private:
  std::array<Collider*, 32> _nearby{};
};

// The obstacle straight above and the one straight below the bot.
class SweepBelowAction final : public SweepAction {
 public:
  void Act(BasicState& state) override;

  // The obstacle close on the side of `direction`, and how far its hit lies.
  static Collider* CheckDirection(Vec2 position, Vec2 box, Vec2 direction, float minDist,
                                  BasicState& state, float& distance);
};

// A bat swarm or a pendulum ahead, which sends the bot into an avoidance state.
class SweepForwardAction final : public Action {
 public:
  void Act(BasicState& state) override;
};

}  // namespace zubo::ZuBoAI
