// Draws a line through points: a rope, a chain, a bolt.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/strip.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> Points;
  // Otherwise the points are in the object's own space.
  bool UsesWorldSpace = true;
  float Width = 0.1f;
  // Repeated along the line from its first point, as high as the line is wide. Without one the
  // line is a plain band of the tint.
  Sprite Pattern;
  float OutlineWidth = 0;
  Color OutlineColor{0, 0, 0, 1};

  void Draw(Batcher& batcher) override;

 private:
  std::vector<StripPiece> _pieces;
};

}  // namespace engine
