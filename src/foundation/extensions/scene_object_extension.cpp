/*
 * Collects matches by recursion, placing each child before its own descendants. The parent itself
 * is not tested, and no match gives an empty vector.
 */
#include "foundation/extensions/scene_object_extension.h"

namespace zubo {

std::vector<Object*> SceneObjectExtension::FindChildrensWithTag(const Object& parent,
                                                                std::string_view tag) {
  std::vector<Object*> found;
  for (Object* child : parent.Children()) {
    if (child->HasTag(tag)) found.push_back(child);
    std::ranges::copy(FindChildrensWithTag(*child, tag), std::back_inserter(found));
  }
  return found;
}

}  // namespace zubo
