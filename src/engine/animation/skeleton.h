// One posed and dressed copy of a skeleton. Its space is in canvas pixels; it needs no display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"

namespace engine {

class Batcher;

// A bone, slot, attachment or skin that does not exist is reported as a fault.
class Skeleton {
 public:
  explicit Skeleton(SkeletonDataPtr data);

  const SkeletonData& Data() const { return *_data; }

  // What a slot wears shows whenever no animation keys that slot.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void ClearAttachment(std::string_view slot);
  // The name of the attachment that shows now; empty for none.
  std::string_view ShownAttachment(std::string_view slot) const;
  // Multiplies whatever tint the animations give the slot.
  void SetSlotTint(std::string_view slot, Color tint);
  // Empty for the default skin.
  void SetSkin(std::string_view skin);
  const std::string& Skin() const { return _skin; }
  // Puts bones, attachments and slot tints back as they began. The skin stays.
  void ResetToSetup();

  const Pose& CurrentPose() const { return _pose; }
  void SetPose(const Pose& pose);
  // From a bone's space to the skeleton's.
  Affine BoneTransform(std::string_view bone) const;
  // Turns a bone of the current pose, and all that hangs on it, so that its x axis comes `weight`
  // of the way to pointing at a point of the skeleton's space.
  void Aim(std::string_view bone, Vec2 target, float weight);

  // The box around all that shows.
  Rect Bounds() const;
  void Draw(Batcher& batcher, const Affine& transform, Color tint) const;

 private:
  struct Outfit {
    const Attachment* Worn = nullptr;
    Color Tint;
  };

  std::optional<int> BoneNamed(std::string_view name) const;
  std::optional<int> SlotNamed(std::string_view name) const;
  const Attachment* ShownIn(size_t slot) const;
  // Null when the slot shows nothing.
  const Sprite* PictureIn(size_t slot) const;
  void UpdateTransforms();

  SkeletonDataPtr _data;
  Pose _pose;
  std::vector<Affine> _transforms;
  std::vector<Outfit> _outfit;
  std::string _skin;
};

}  // namespace engine
