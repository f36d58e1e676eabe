// Confines the children of its object to its box, for drawing and for the pointer.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Mask : public Widget {
 public:
  // When set, the children show only through this sprite, stretched over the box.
  Sprite Shape;
};

}  // namespace engine::ui
