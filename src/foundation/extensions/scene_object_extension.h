// Finds and removes parts of an object.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/prelude.h"

namespace zubo::SceneObjectExtension {

// The component lasts until the end of the frame. Null when there was none.
template <class T>
T* RemoveComponentIfExists(const Object& object) {
  T* component = object.Find<T>();
  if (component) component->Destroy();
  return component;
}

// The tagged descendants, active or not, depth first.
std::vector<Object*> FindChildrensWithTag(const Object& parent, std::string_view tag);

}  // namespace zubo::SceneObjectExtension
