/*
 * Loads skeleton data and looks things up in it by name. Named keeps what it has parsed in one
 * static map, so users of the same name share one copy, while Parse makes a fresh one at each
 * call. The lookups answer an unknown name with none or null and leave the reporting to their
 * caller.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

#include "engine/animation/skeleton_reader.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

std::map<std::string, SkeletonDataPtr, std::less<>> loaded;
const StaticReset reset(loaded);

// Where names repeat, the first one wins.
template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::Name);
  return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

}  // namespace

const Attachment* SlotData::Find(std::string_view attachment) const {
  const auto found = Attachments.find(attachment);
  return found == Attachments.end() ? nullptr : &found->second;
}

SkeletonDataPtr SkeletonData::Named(std::string_view name) {
  SkeletonDataPtr& data = loaded[std::string(name)];
  // The one-line text makes the reader pull in the named skeleton, so both ways of loading go
  // through Parse.
  if (!data) data = Parse(name, "include " + std::string(name));
  return data;
}

SkeletonDataPtr SkeletonData::Parse(std::string_view name, std::string_view text) {
  auto data = std::make_shared<SkeletonData>();
  data->Name = name;
  SkeletonReader(*data).Read(name, text);
  return data;
}

std::optional<int> SkeletonData::FindBone(std::string_view name) const {
  return IndexOf(Bones, name);
}

std::optional<int> SkeletonData::FindSlot(std::string_view name) const {
  return IndexOf(Slots, name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = Animations.find(name);
  return found == Animations.end() ? nullptr : &found->second;
}

}  // namespace engine
