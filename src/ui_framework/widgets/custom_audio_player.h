// Tells the sound director which sound a click on its object makes, in place of the default.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace zubo {

class CustomAudioPlayer final : public Component {
 public:
  // A sound group; empty for silence.
  std::string AudioClip;
};

}  // namespace zubo
