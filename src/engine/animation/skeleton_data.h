// The bones, slots, skins and animations of a kind of skeleton, shared by all that are made from
// it. content/skeletons/README.md describes the text that it is read from.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"

namespace engine {

struct BoneData {
  std::string Name;
  // Parents come before their children.
  std::optional<int> Parent;
};

struct SlotData {
  std::string Name;
  int Bone = 0;
  // Timelines and skeletons point into this map.
  std::map<std::string, Attachment, std::less<>> Attachments;
  std::string InitialAttachment;

  const Attachment* Find(std::string_view attachment) const;
};

struct SkeletonData {
  SkeletonData() = default;
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  // Reads "skeletons/NAME.skeleton" once. A missing file is a fault and gives an empty skeleton.
  static std::shared_ptr<const SkeletonData> Named(std::string_view name);
  // A line that makes no sense is a fault, and is left out.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view name, std::string_view text);

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  std::string Name;
  std::vector<BoneData> Bones;
  // From back to front.
  std::vector<SlotData> Slots;
  Pose Setup;
  std::set<std::string, std::less<>> Skins;
  std::map<std::string, Animation, std::less<>> Animations;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
