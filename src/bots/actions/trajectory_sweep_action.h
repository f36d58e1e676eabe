// The bot's look-ahead: it predicts the body's path, tests it against the level, and from that
// chooses where the bot heads.
#pragma once

#include "bots/actions/sweep_actions.h"

namespace zubo::ZuBoAI {

// Which search found a passage point.
enum class PassageLocation : int32_t {
  None = 0,
  BetweenContactAndIntersection = 1,
  BetweenContactAndLower = 2,
  BetweenIntersectionAndUpper = 3,
};

class TrajectorySweepAction final : public SweepAction {
 public:
  void Act(BasicState& state) override;

  // A free place for the bot on the vertical line through an obstacle point.
  Vec2 GetPassagePoint(MpBotCharacterController& agent, PassageLocation& passageLocation,
                       Vec2 obstaclePoint, Vec2 ropeContactPoint);
  // The smallest squared distance from the position to a point of the trajectory.
  static float SqrDistanceToCurrentTrajectory(Vec2 position, const std::vector<Vec2>& trajectory);

 private:
  bool IsCloneFree(MpBotCharacterController& agent, Vec2 position);
  // Where to head past the obstacle that the path meets between `from` and `to`.
  Vec2 ChooseGap(MpBotCharacterController& agent, MovingState& state, Vec2 obstacle, float height);

  std::array<Collider*, 10> _colliderCache{};
};

}  // namespace zubo::ZuBoAI
