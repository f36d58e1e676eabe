// Makes a flat polygon look like a lump: shade below, light above, a dark line and a cap of growth.
#pragma once

#include <cstdint>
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

  // Whether its shading and cap are held, as they are from a draw until it has gone undrawn for
  // `FramesKeptUndrawn`.
  bool IsBuilt() const { return _isBuilt; }

  // A stage draws its rocks into its held picture's squares as they come into view, and not again
  // once the view has passed them, whose shading and caps, once built, stayed to the stage's end
  // (0.5 MiB twenty swings into Volcano 25). A rock that the view comes back to builds them again.
  static constexpr int FramesKeptUndrawn = 120;

 private:
  // Pairs of an outer and an inner vertex, joined into a band.
  struct Ribbon {
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices;

    void Add(const MeshVertex& outer, const MeshVertex& inner, bool joinsLast);
    // Drops the pairs that no band joins, where the crescent or the cap is bare, and the room
    // that growing left: a rock keeps its ribbons while the view is near it, and a stage played
    // through draws them all.
    void Trim();
  };

  void OnAfterFrame() override;
  void Build();
  Ribbon Crescent(std::span<const Vec2> rim, Vec2 shift) const;
  Ribbon Cap(std::span<const Vec2> rim) const;
  float RoomFrom(Vec2 point, Vec2 direction) const;

  // Closed: it ends where it began.
  std::vector<Vec2> _outline;
  Style _style;
  Sprite _falloff;
  Rect _localBounds;
  // Built when drawn, since most of a stage's rocks are out of view.
  bool _isBuilt = false;
  std::int64_t _lastDrawn = 0;
  Ribbon _shade;
  Ribbon _light;
  Ribbon _cap;
};

}  // namespace zubo
