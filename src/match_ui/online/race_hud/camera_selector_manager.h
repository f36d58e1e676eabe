// Lets a player who has finished watch the racers that are still running.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(CameraSelectorManager): choosing whom to watch.
class CameraSelectorManager final : public Component {
 public:
  void Activate() { Host().SetActive(true); }
};

}  // namespace zubo
