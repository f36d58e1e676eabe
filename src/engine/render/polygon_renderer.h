// Fills a polygon with a repeating picture and trims its outline with strips: terrain.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/strip.h"

namespace engine {

class PolygonRenderer : public Drawable {
 public:
  // A sprite repeated along the sides that face one way. Its top points out of the polygon and its
  // pivot's height lies on the outline.
  struct Edge {
    Sprite Strip;
    // Sides whose outward normal is within `Spread` degrees of `Facing`; all of them by default.
    Vec2 Facing{0, 1};
    float Spread = 180;
    float Scale = 1;
  };

  struct Style {
    // Fastest when it is opaque and a few units wide.
    Sprite Fill;
    float FillScale = 1;
    // Where the polygon's origin lies in the pattern: give neighbours their positions, and their
    // fills line up.
    Vec2 FillOffset{0, 0};
    // Drawn in this order.
    std::vector<Edge> Edges;
  };

  // The outline is in the object's space, wound either way; it may be concave but not cross itself.
  void SetShape(std::vector<Vec2> outline, Style style);

  void Draw(Batcher& batcher) override;
  std::optional<Rect> Bounds() const override;

 private:
  // The polygon's share of one repeat of the fill. No vertices means all of it.
  struct Cell {
    Rect Area;
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint16_t> Indices;

    // Adds an anticlockwise piece, and gives the share of the cell that it covers.
    float Cover(std::span<const Vec2> convex);
  };

  void BuildCells();
  void BuildStrips();

  std::vector<Vec2> _outline;
  Style _style;
  Rect _localBounds;
  bool _isBuilt = false;
  std::vector<Cell> _cells;
  std::vector<std::vector<StripPiece>> _strips;
};

}  // namespace engine
