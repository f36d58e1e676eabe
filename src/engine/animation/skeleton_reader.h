// Fills a skeleton's data from its text, line by line.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_words.h"

namespace engine {

class SkeletonReader {
 public:
  explicit SkeletonReader(SkeletonData& data) : _data(data) {}

  // `source` names the text in the faults that bad lines are reported as.
  void Read(std::string_view source, std::string_view text);

 private:
  void ReadLine(SkeletonWords& words);
  void ReadInclude(SkeletonWords& words);
  void ReadBone(SkeletonWords& words);
  void ReadSlot(SkeletonWords& words);
  void ReadAttachment(SkeletonWords& words);
  void ReadAttachments(SkeletonWords& words);
  void ReadSkin(SkeletonWords& words);
  void ReadAnimation(SkeletonWords& words);
  void ReadPart(SkeletonWords& words);
  void ReadUse(SkeletonWords& words);
  void ReadTimelines(Timeline::Property property, SkeletonWords& words);
  void ReadKeys(Timeline& timeline, SkeletonWords& words) const;
  Timeline::Key ReadValue(const Timeline& timeline, SkeletonWords& words) const;

  int BoneNamed(std::string_view name) const;
  int SlotNamed(std::string_view name) const;
  void Attach(SlotData& slot, std::string_view name, Sprite picture);
  void Begin(std::map<std::string, Animation, std::less<>>& list, Animation animation);
  void Add(const Timeline& timeline);

  SkeletonData& _data;
  std::map<std::string, Animation, std::less<>> _parts;
  std::set<std::string, std::less<>> _included;
  // The skin and the animation or part that the following lines belong to.
  std::string _skin;
  Animation* _animation = nullptr;
};

}  // namespace engine
