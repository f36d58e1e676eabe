#include "ui_framework/widgets/tab_item.h"

#include "engine/ui/toggle.h"

namespace zubo {

void TabItem::ChangeState(bool isActive) {
  auto& toggle = Host().Get<ui::Toggle>();
  toggle.SetOnSilently(isActive);
  toggle.SetInteractable(!isActive);
}

}  // namespace zubo
