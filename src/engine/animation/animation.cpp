/*
 * Evaluates one timeline at a given time and writes the result to its one target in the pose: a
 * value eased between the two keys around that time.
 */
#include "engine/animation/animation.h"

#include <algorithm>

namespace engine {

void Timeline::Apply(float time, const Pose& setup, Pose& pose) const {
  if (Period > 0) time = Repeat(time - Lag, Period);
  // At exactly a key's time that key is already `from`: with keys at 0, 1 and 2, time 1 runs from
  // 1 to 2.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  const Key& from = next == Keys.begin() ? *next : *std::prev(next);
  const Key& to = next == Keys.end() ? from : *next;
  const float progress = Evaluate(to.Approach, InverseLerp(from.Time, to.Time, time));
  const glm::vec4 value = LerpUnclamped(from.Value, to.Value, progress);

  switch (Changes) {
    case Property::Move:
      pose.Bones[Target].Position = setup.Bones[Target].Position + Vec2(value);
      break;
    case Property::Rotate:
      pose.Bones[Target].Rotation = setup.Bones[Target].Rotation + value.x;
      break;
    case Property::Scale: pose.Bones[Target].Scale = setup.Bones[Target].Scale * Vec2(value); break;
    case Property::Tint: pose.Slots[Target].Tint = {value.r, value.g, value.b, value.a}; break;
    // Pictures switch at a key's own time, with nothing in between.
    case Property::Show: pose.Slots[Target].Shown = from.Shown; break;
  }
}

}  // namespace engine
