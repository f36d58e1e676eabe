// Keeps its object when another scene is loaded.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class DontDestroy final : public Component {
 private:
  void OnCreate() override { Host().KeepAcrossScenes(); }
};

}  // namespace zubo
