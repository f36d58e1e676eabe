// Where every bone of a skeleton is, and what every slot shows, at one moment.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

// A picture that a slot can show, with its pivot on the slot's bone. It may be empty.
struct Attachment {
  std::string Name;
  Sprite Picture;
  std::map<std::string, Sprite, std::less<>> PictureBySkin;
};

// Relative to the parent bone, in canvas pixels.
struct BonePose {
  Vec2 Position{0, 0};
  float Rotation = 0;
  Vec2 Scale{1, 1};
};

struct SlotPose {
  Color Tint;
  // Set while an animation decides what the slot shows; null then means nothing.
  std::optional<const Attachment*> Shown;
};

struct Pose {
  std::vector<BonePose> Bones;
  std::vector<SlotPose> Slots;

  // Moves back towards `earlier`, all the way at a `progress` of 0. Bones turn the shorter way.
  void BlendFrom(const Pose& earlier, float progress);
};

}  // namespace engine
