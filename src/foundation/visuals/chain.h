// One anchor of a rope.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class Chain final : public Component {
 public:
  // What the anchor hangs on.
  Handle<Object> AttachedTransform;
};

}  // namespace zubo
