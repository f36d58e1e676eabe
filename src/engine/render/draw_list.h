// What the batcher hands to the frame planner: shapes in painter's order, in target pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
  Vec2 Position{0, 0};
  Vec2 Uv{0, 0};
  Pixel Tint;
  // For text: coverage = field * x + y.
  Vec2 Ramp{0, 0};
};

enum class Shading : std::uint8_t { Flat, Textured, Text };

// The corners of a quad run anticlockwise from its own bottom left.
inline constexpr std::uint16_t QuadIndices[] = {0, 1, 2, 0, 2, 3};

inline std::array<Vertex, 4> QuadVertices(const Affine& toPixels, const Rect& area, const Rect& uv,
                                          Pixel tint, Vec2 ramp = {0, 0}) {
  return {{{toPixels.Point(area.Min), uv.Min, tint, ramp},
           {toPixels.Point({area.Max.x, area.Min.y}), {uv.Max.x, uv.Min.y}, tint, ramp},
           {toPixels.Point(area.Max), uv.Max, tint, ramp},
           {toPixels.Point({area.Min.x, area.Max.y}), {uv.Min.x, uv.Max.y}, tint, ramp}}};
}

inline constexpr int NoMask = -1;

struct Shape {
  TexturePtr Page;
  Shading Style = Shading::Flat;
  int Mask = NoMask;
  Rect Clip;
  Rect Bounds;
  std::uint32_t FirstVertex = 0;
  std::uint32_t VertexCount = 0;
  std::uint32_t FirstIndex = 0;
  std::uint32_t IndexCount = 0;
  // The mipmap level of the page that suits its size.
  int Level = 0;
  // A quad of one tint with its sides, and its texture's, along the target's.
  bool IsUpright = false;
};

struct MaskShape {
  TexturePtr Page;
  // From target pixels to the mask's own square, 0 to 1.
  Affine FromPixels;
  Vec2 UvBottomLeft{0, 0};
  Vec2 UvTopRight{0, 0};
  int Level = 0;
};

struct DrawList {
  PixelSize Size{0, 0};
  std::vector<Shape> Shapes;
  std::vector<MaskShape> Masks;
  std::vector<Vertex> Vertices;
  // Each counts from its shape's first vertex.
  std::vector<std::uint16_t> Indices;
};

}  // namespace engine
