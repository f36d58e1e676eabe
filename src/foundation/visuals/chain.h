// One anchor of a rope.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class Chain final : public Component {
 public:
  Object& SelfTransform() const { return Host(); }

  // What the anchor hangs on.
  Handle<Object> AttachedTransform;
};

}  // namespace zubo
