/*
 * Mixes a pose with an earlier one of the same skeleton, bone by bone and slot by slot.
 */
#include "engine/animation/pose.h"

namespace engine {

void Pose::BlendFrom(const Pose& earlier, float progress) {
  for (size_t i = 0; i < Bones.size(); ++i) {
    const BonePose& from = earlier.Bones[i];
    BonePose& bone = Bones[i];
    bone.Position = Lerp(from.Position, bone.Position, progress);
    // From 350 to 10 degrees, halfway is 360, not 180.
    bone.Rotation = from.Rotation + DeltaAngle(from.Rotation, bone.Rotation) * progress;
    bone.Scale = Lerp(from.Scale, bone.Scale, progress);
  }
  for (size_t i = 0; i < Slots.size(); ++i) {
    // Shown is left alone, so pictures change at once while tints fade.
    Slots[i].Tint = Lerp(earlier.Slots[i].Tint, Slots[i].Tint, progress);
  }
}

}  // namespace engine
