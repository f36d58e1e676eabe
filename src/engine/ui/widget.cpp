/*
 * Fetches the object's box for Bounds and marks its layout as outdated.
 */
#include "engine/ui/widget.h"

namespace engine::ui {

void Widget::OnAttach() {
  _box = BoxOf(Host());
  _box->InvalidateLayout();
}

}  // namespace engine::ui
