// Makes the label on its object show the bananas that a returning player is given.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class FreeBananaCountScript final : public Component {
 private:
  void OnStart() override;
};

}  // namespace zubo
