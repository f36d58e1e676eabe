/*
 * Derives a velocity and a turning speed from two successive poses and their times, and tells what
 * changed since the last call.
 */
#include "engine/physics/follower.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float MaxSpeed = 90;
constexpr float MaxDegreesPerSecond = 720;

}  // namespace

Follower::Change Follower::Observe(const Affine& pose, TimeSpan time) {
  const Affine earlierPose = std::exchange(_pose, pose);
  const std::optional<TimeSpan> earlierTime = std::exchange(_time, time);
  if (!earlierTime) return Change::Pose;
  if (pose == earlierPose && time == *earlierTime) return Change::None;

  _velocity = {};
  _degreesPerSecond = 0;
  if (pose == earlierPose) return Change::Time;

  const auto elapsed = static_cast<float>((time - *earlierTime).TotalSeconds());
  // Two poses with the same time would divide by zero, so the step's length stands in.
  const float seconds = elapsed > 0 ? elapsed : Time::StepSeconds;
  const Vec2 velocity = (pose.Origin - earlierPose.Origin) / seconds;
  const float degreesPerSecond = DeltaAngle(AngleOf(earlierPose.X), AngleOf(pose.X)) / seconds;
  // A move of 3 units in 0.02 seconds makes 150 a second, so it counts as a jump and both speeds
  // stay zero.
  if (Length(velocity) <= MaxSpeed && std::abs(degreesPerSecond) <= MaxDegreesPerSecond) {
    _velocity = velocity;
    _degreesPerSecond = degreesPerSecond;
  }
  return Change::Pose;
}

}  // namespace engine
