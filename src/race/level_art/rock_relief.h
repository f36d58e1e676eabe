// Makes a flat polygon look like a lump: shade below, light above, a dark line and a cap of growth.
#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "foundation/prelude.h"

namespace zubo {

// The outline with each corner rounded off, starting at most `radius` from its point.
std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float radius);

class RockRelief final : public Drawable {
 public:
  struct Style {
    Color Shade;
    Color Light;
    Color Line;
    // Lies on the sides that face up, with its pivot's height on the outline. It may be empty.
    Sprite Cap;
    // The page of the rock's own body, whose copy of the shading's falloff is drawn: where the
    // relief is drawn without its body before it, as at the edge of a held picture's square, it
    // then needs no page of its own.
    TexturePtr Page;
  };

  // The outline runs anticlockwise.
  RockRelief(std::vector<Vec2> outline, Style style);

  void Draw(Batcher& batcher) override;
  std::optional<Rect> Bounds() const override;

 private:
  // Pairs of an outer and an inner vertex, joined into a band.
  struct Ribbon {
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices;

    void Add(const MeshVertex& outer, const MeshVertex& inner, bool joinsLast);
    // Drops the pairs that no band joins, where the crescent or the cap is bare, and the room
    // that growing left: a rock keeps its ribbons from its first draw to the end of the stage,
    // and a stage played through draws them all.
    void Trim();
  };

  void Build();
  Ribbon Crescent(std::span<const Vec2> rim, Vec2 shift) const;
  Ribbon Cap(std::span<const Vec2> rim) const;
  float RoomFrom(Vec2 point, Vec2 direction) const;

  // Closed: it ends where it began.
  std::vector<Vec2> _outline;
  Style _style;
  Sprite _falloff;
  Rect _localBounds;
  // Built when first drawn, since most of an episode's rocks never are.
  bool _isBuilt = false;
  Ribbon _shade;
  Ribbon _light;
  Ribbon _cap;
};

}  // namespace zubo
