// Moves a camera sideways after a racer, far enough ahead of it to show what is coming.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class FollowCamera final : public Component {
 public:
  // Half the height of the view: the play space, with a strip of ceiling and of water.
  static constexpr float OrthographicSize = 7.8f;
  // How far ahead of a standing racer the camera looks.
  static constexpr float RestingLead = 5;

  // Without a target, the camera's own position.
  Vec2 TargetPosition() const;
  void MoveInstantlyTo(Vec2 position);

  Handle<Object> Target;
  bool FollowHorizontal = true;
  // Roughly the seconds in which the camera catches up.
  float HorizontalFollowSmoothness = 0.2f;

 private:
  void OnAfterFrame() override;
  void MeasureTarget(float seconds);

  float _speed = 0;
  float _targetX = 0;
  // The target's speed, averaged over about a swing.
  float _pace = 0;
};

// A camera for the race, with a FollowCamera and a Camera2DFollow.
FollowCamera& BuildPlayerCamera(Object* target, Object* parent = nullptr);

}  // namespace zubo
