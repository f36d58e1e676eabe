/*
 * Rebuilds the layout of an object's box, at once or after a fixed update.
 */
#include "ui_framework/widgets/layout_helper.h"

#include "engine/ui/box.h"
#include "foundation/coroutine_controller.h"

namespace zubo {

void LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object> transform, bool doAfterFixedUpdate) {
  // Checks the handle when it runs, as the object may be gone by then.
  const auto rebuild = [transform] {
    if (auto* box = transform ? transform->Find<ui::Box>() : nullptr) box->RebuildLayout();
  };
  if (doAfterFixedUpdate) {
    CoroutineController::DoAfterFixedUpdate(Forever, rebuild);
  } else {
    rebuild();
  }
}

}  // namespace zubo
