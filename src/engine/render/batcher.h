// Takes shapes in painter's order and turns them into few draw calls. Needs no display.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace engine {

class TextLayout;

// A corner of a triangle. `Uv` is a point of the sprite, from its bottom left, 0 to 1.
struct MeshVertex {
  Vec2 Position{0, 0};
  Vec2 Uv{0, 0};
  Color Tint{1, 1, 1, 1};
};

// How a shape is coloured. A plain colour converts to it.
struct Paint {
  Paint() = default;
  Paint(Color tint, bool isAdditive = false) : Tint(tint), IsAdditive(isAdditive) {}

  Color Tint{1, 1, 1, 1};
  // Adds light instead of covering what is behind.
  bool IsAdditive = false;
};

// Every shape is given in its own space, with the transform from there to the world (or canvas).
// What lies outside the view or the clip is dropped here, so callers need not cull.
class Batcher {
 public:
  // Starts an empty list that shows `view` on a target of `size` pixels.
  void Begin(const Rect& view, PixelSize size, LayerMask cullingMask = LayerMask::All());
  const DrawList& List() const { return _list; }

  const Rect& View() const { return _view; }
  // The pixels of the target that the list's picture is shown on, once stretched: a picture drawn
  // small and then stretched to the screen, as a swayed view is, keeps to the screen's grid of
  // pixels (`HeldPicture`). The list's own size until said otherwise; `Begin` sets it again.
  PixelSize ShownSize() const { return _shownSize; }
  void SetShownSize(PixelSize size) { _shownSize = size; }
  // World units a pixel of the target that the picture is shown on, if the view lies on a grid of
  // those pixels from the world's origin and is not stretched, as a camera's that snaps to pixels
  // does (`Camera::SnapsToPixels`).
  std::optional<float> PixelOnGrid() const;
  // The world's size of a pixel of the list's own target, as of the smaller picture that a swayed
  // camera draws; none for an empty view or target.
  std::optional<Vec2> OwnPixel() const;
  // For what has a space of its own whichever camera draws it, as a canvas has.
  void SetView(const Rect& view);
  bool ShowsLayer(Layer layer) const { return _cullingMask.Contains(layer); }
  // Whether any of a world area is inside the view and the clip.
  bool Shows(const Rect& area) const;
  // Target pixels for each unit of the transform's own space.
  float PixelScale(const Affine& transform) const;
  // Whether what this batcher gathered last was drawn: a camera that another hides gathers its
  // shapes all the same. A batcher that is drawn from as soon as it is filled says so at once.
  bool WasShown() const { return _wasShown; }
  void SetShown(bool isShown) { _wasShown = isShown; }

  void Quad(const Sprite& sprite, const Affine& transform, const Rect& area, Paint paint = {});
  // Shows only `part` of the sprite (from its bottom left, 0 to 1) in the area.
  void Quad(const Sprite& sprite, const Affine& transform, const Rect& area, const Rect& part,
            Paint paint = {});
  // `borderScale` is the units of the area for each canvas pixel of the sprite's border. Borders
  // that do not fit shrink.
  void NineSlice(const Sprite& sprite, const Affine& transform, const Rect& area, Paint paint = {},
                 float borderScale = 1);
  // Repeats the sprite from the area's bottom left.
  void Tiled(const Sprite& sprite, const Affine& transform, const Rect& area, Vec2 tileSize,
             Paint paint = {});
  void Triangles(const Sprite& sprite, const Affine& transform,
                 std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices,
                 Paint paint = {});
  // A smooth-edged line of one colour.
  void Line(const Affine& transform, std::span<const Vec2> points, float width, Paint paint);
  // `tint` multiplies the fill, the outline and the shadow.
  void Text(const TextLayout& layout, const Affine& transform, Color tint = {1, 1, 1, 1});

  // Confines what follows to a world area. Clips nest.
  void PushClip(const Rect& area);
  void PopClip();
  // Confines what follows to the alpha of a sprite stretched over the area. Masks nest, but of the
  // outer ones only the bounds count.
  void PushMask(const Sprite& shape, const Affine& transform, const Rect& area);
  void PopMask();
  // Multiplies the alpha of what follows.
  void PushOpacity(float opacity);
  void PopOpacity();
  // Draws what follows from its pages' finest level, whatever its size: a piece that grows in from
  // nothing to its own size would otherwise have the driver make its page's coarser levels on the
  // way and keep them for as long as it shows.
  void PushFinestLevel() { ++_finestLevels; }
  void PopFinestLevel() { --_finestLevels; }

 private:
  struct TextPass;

  std::optional<float> SquarePixel(PixelSize size) const;
  Pixel VertexColor(const Paint& paint) const;
  Shape* Add(const Sprite& sprite, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
  Shape* Add(const TexturePtr& page, Shading style, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
  bool KeepTrianglesInClip(std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices);
  void AddGlyphs(const TextLayout& layout, const TextPass& pass);
  void AddUnderlines(const TextLayout& layout, const Affine& transform, Color tint);

  DrawList _list;
  Rect _view;
  PixelSize _shownSize{0, 0};
  Affine _toPixels;
  LayerMask _cullingMask;
  bool _wasShown = true;
  std::vector<Rect> _clips;
  std::vector<int> _masks;
  std::vector<float> _opacities;
  int _finestLevels = 0;
  std::vector<Vertex> _scratchVertices;
  std::vector<std::uint16_t> _scratchIndices;
  std::vector<Vertex> _keptVertices;
  std::vector<std::uint16_t> _keptIndices;
  std::vector<std::uint16_t> _keptPlaces;
  // Of the last textured shape.
  const Texture* _lastPage = nullptr;
};

}  // namespace engine
