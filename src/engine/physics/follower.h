// Measures how fast something moves that is placed from outside, as by a tween.
#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace engine {

// Tweens move things once a frame, and one or two frames lie between two steps. Dividing by the
// step's length would make a steady motion seem to stutter, so each pose comes with its own time.
class Follower {
 public:
  // What differs from the last observation; with `Time` the pose is still the same.
  enum class Change : uint8_t { None, Time, Pose };

  Change Observe(const Affine& pose, TimeSpan time);

  // Zero after a jump too large to be a motion.
  Vec2 Velocity() const { return _velocity; }
  float DegreesPerSecond() const { return _degreesPerSecond; }
  bool IsMoving() const { return _velocity != Vec2() || _degreesPerSecond != 0; }

 private:
  Affine _pose;
  std::optional<TimeSpan> _time;
  Vec2 _velocity{};
  float _degreesPerSecond = 0;
};

}  // namespace engine
