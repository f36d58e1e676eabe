// Finds a manager of the kit's navigation among the loaded scene's objects, once, and keeps it
// until its object is destroyed.
#pragma once

#include "service_kit/navigation/navigation_prelude.h"

namespace TollikNavigation::Models {

template <class T>
T* FindInLoadedScene() {
  static Handle<T> cached;
  if (!cached) cached = Object::FindInScene<T>();
  return cached.Get();
}

}  // namespace TollikNavigation::Models
