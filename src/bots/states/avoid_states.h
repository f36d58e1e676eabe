// The moving states in which a bot gets out of the way of a bat swarm or of a pendulum.
#pragma once

#include "bots/states/moving_state.h"

namespace zubo {
class SarkacScript;
}

namespace zubo::ZuBoAI {

class AvoidBatsState final : public MovingState {
 public:
  using MovingState::MovingState;

  // Until the swarm reaches the bot; negative once its front has passed.
  float RemainingTime = 0;
  Rect BatClusterBounds;
  // The bot is high enough, and falls free.
  bool Freefall = false;

 private:
  void OnStateEntered() override;
  void OnStateUpdated() override;
  void OnStateExited() override;
};

class AvoidPendulumState final : public MovingState {
 public:
  using MovingState::MovingState;

  void SetPendulum(SarkacScript* pendulum);
  // The arc's geometry: its pivot, radius and extremes.
  void SetRadius(const SarkacScript& pendulum);
  // Where the bob is now.
  Vec2 PendulumPosition() const;
  const std::vector<Vec2>& ColliderVertices() const { return _colliderVertices; }

  Handle<SarkacScript> Pendulum;
  Handle<Object> PendulumTransform;
  Vec2 Pivot{};
  float Radius = 0;
  bool IsRopeCutter = false;
  bool ConnectedToCeiling = false;
  Vec2 LeftMost{};
  Vec2 RightMost{};
  Vec2 BottomExtreme{};
  int32_t ArcSegments = 16;

 private:
  void OnStateEntered() override;
  void OnStateUpdated() override;
  void OnStateExited() override { MovingState::OnStateExited(); }

  std::vector<Vec2> _colliderVertices;
};

}  // namespace zubo::ZuBoAI
