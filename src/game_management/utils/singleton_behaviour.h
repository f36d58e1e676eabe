// The base of a kit component of which only one may live. A second one takes its object with it.
#pragma once

#include "engine/core/type_name.h"
#include "game_management/kit_prelude.h"

namespace TollikUtils {

template <class T>
class SingletonBehaviour : public Component {
 public:
  // Null, with a warning, when no scene has one.
  static T* Instance() {
    if (_instance) return _instance.Get();
    T* found = Object::FindInScene<T>();
    _instance = found;
    if (found) {
      static_cast<SingletonBehaviour*>(found)->OnAwake();
    } else {
      Log::Warning("An instance of {} is needed in the scene, but there is none.",
                   TypeName(typeid(T)));
    }
    return found;
  }

 protected:
  // Once, for the instance that stays: at its creation, or earlier if it is asked for.
  virtual void OnAwake() = 0;

 private:
  // Only `T` itself derives from this.
  SingletonBehaviour() = default;
  friend T;

  void OnCreate() final {
    if (Instance() == this) return;
    // Destruction waits for the frame's end, by which time the duplicate would have started.
    Host().SetActive(false);
    Host().Destroy();
  }

  static inline Handle<T> _instance;
};

}  // namespace TollikUtils
