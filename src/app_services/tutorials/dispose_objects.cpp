#include "app_services/tutorials/dispose_objects.h"

namespace zubo {

void DisposeObjects::OnEnable() {
  for (const auto& [object, details] : _objectDictionary) {
    if (!object || (!object->IsActiveSelf() && details.OneTime)) continue;
    object->SetActive(true);
    // On the object, so that the hiding survives this component and ends with the object.
    Tween::DelayedCall(*object, details.Time, [object] {
      if (object) object->SetActive(false);
    }).InRealTime();
  }
}

}  // namespace zubo
