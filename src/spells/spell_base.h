// The component at the root of every spell effect.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class CharacterController;

// TODO(SpellBase): starting, stopping and ending a spell.
class SpellBase : public Component {
 public:
  Handle<CharacterController> AffectedCharacterController;
};

}  // namespace zubo
