// Beside a tab's toggle: makes the selected tab unclickable.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class TabItem final : public Component {
 public:
  void ChangeState(bool isActive);
};

}  // namespace zubo
