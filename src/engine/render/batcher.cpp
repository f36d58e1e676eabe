/*
 * Turns sprites, meshes and lines into one list of shapes, with vertices in pixels and colours
 * already premultiplied. `Begin` empties the list and sets up the stacks of clips, masks and
 * opacities; the drawing calls in between read the top of each stack, and pushes and pops must
 * balance. The drawing calls end in the same `Add`, which drops what lies outside the clip and
 * records where a shape's vertices and indices start. Textured shapes also get a texture level
 * that suits their size on screen.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/strip.h"

namespace engine {
namespace {

constexpr Rect WholeSprite{{0, 0}, {1, 1}};
// How far a mesh's points may stray past a trimmed sprite's content: rounding, no more.
constexpr float UvSlack = 1e-4f;
// How far from a whole pixel a view's corner may lie and still count as on it, in pixels: the
// world's coordinates are floats.
constexpr float PixelSlack = 0.01f;

// A level serves until it has 1.8 texels to a pixel, which is still smooth and sharper than the
// next.
int LevelFor(float texelArea, float pixelArea) {
  constexpr float MostTexels = 1.8f * 1.8f;
  int level = 0;
  // Each level has a quarter of the texels of the one before. For 1600 texels on 100 pixels the
  // limit is 324: 1600 and 400 exceed it and 100 does not, which gives level 2 if there are that
  // many.
  for (; level < CoarsestLevel && texelArea > MostTexels * pixelArea; ++level) texelArea /= 4;
  return level;
}

int LevelOfTriangle(const Texture& page, const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 size = page.Size();
  // Both cross products are twice a triangle's area, so the factor cancels out in the comparison.
  return LevelFor(std::abs(Cross(b.Uv - a.Uv, c.Uv - a.Uv)) * size.x * size.y,
                  std::abs(Cross(b.Position - a.Position, c.Position - a.Position)));
}

int LevelOfSprite(const Sprite& sprite, Vec2 pixels) {
  if (!sprite.Page()) return 0;
  const Vec2 texels = (sprite.PageUv({1, 1}) - sprite.PageUv({0, 0})) * Vec2(sprite.Page()->Size());
  return LevelFor(std::abs(texels.x * texels.y), pixels.x * pixels.y);
}

// The area and part left of a quad where the part is confined to what the page holds of the
// sprite; none if no content is left. Either may run backwards, for a mirrored picture.
std::optional<std::pair<Rect, Rect>> ConfinedToContent(const Sprite& sprite, const Rect& area,
                                                       const Rect& part) {
  const Rect& content = sprite.Content();
  const Rect kept{glm::clamp(part.Min, content.Min, content.Max),
                  glm::clamp(part.Max, content.Min, content.Max)};
  // A part wholly beside the content has both its ends clamped to the same edge. This also returns
  // before `areaAt` could divide by a part without size.
  if (kept.Min.x == kept.Max.x || kept.Min.y == kept.Max.y) return std::nullopt;
  const auto areaAt = [&](Vec2 point) {
    // For an area from 0 to 10 that shows the part 0 to 1, content from 0.2 to 0.8 leaves the area
    // 2 to 8.
    return area.Min + (point - part.Min) / part.Size() * area.Size();
  };
  return std::pair{Rect{areaAt(kept.Min), areaAt(kept.Max)}, kept};
}

// Whether all of a mesh's points lie on what the page holds of a trimmed sprite.
bool StaysOnContent(const Sprite& sprite, std::span<const MeshVertex> vertices) {
  const Rect content = sprite.Content().Expanded(Vec2(UvSlack));
  return std::ranges::all_of(vertices, [&](const MeshVertex& v) { return content.Contains(v.Uv); });
}

// Where a nine-slice is cut along one axis, in the area and in the sprite.
struct Cuts {
  std::array<float, 4> Area;
  std::array<float, 4> Part;
};

Cuts CutsAlong(float from, float to, float low, float high, float spriteSize, float scale) {
  // From 0 to 100 with borders of 8, a sprite of 32 and scale 1, the area is cut at 8 and 92 and
  // the sprite at 0.25 and 0.75.
  return {{from, from + low * scale, to - high * scale, to},
          {0, low / spriteSize, 1 - high / spriteSize, 1}};
}

}  // namespace

void Batcher::Begin(const Rect& view, PixelSize size, LayerMask cullingMask) {
  _list.Size = size;
  _shownSize = size;
  _list.Shapes.clear();
  _list.Masks.clear();
  _list.Vertices.clear();
  _list.Indices.clear();
  _cullingMask = cullingMask;
  // Each stack starts with one entry that is never meant to be popped, so that its top can be read
  // without a check.
  _clips.assign(1, {{0, 0}, size});
  _masks.assign(1, NoMask);
  _opacities.assign(1, 1);
  _lastPage = nullptr;
  // Comes after the size is stored, as the scale is worked out from it.
  SetView(view);
}

void Batcher::SetView(const Rect& view) {
  const Vec2 scale = Vec2(_list.Size) / view.Size();
  _view = view;
  // Takes the view's lower corner to pixel 0. A view of 16 by 9 from (-8, -4.5) on 1920 by 1080
  // pixels has a scale of 120 and an offset of (960, 540).
  _toPixels = Affine::From(-view.Min * scale, 0, scale);
}

bool Batcher::Shows(const Rect& area) const {
  // Two corners are enough because the view's transform scales and moves but does not turn.
  return _clips.back().Overlaps({_toPixels.Point(area.Min), _toPixels.Point(area.Max)});
}

std::optional<float> Batcher::PixelOnGrid() const {
  const std::optional<float> pixel = SquarePixel(ShownSize());
  if (!pixel) return std::nullopt;
  // Counts the corner in pixels: with pixels of 0.01, a corner at 1.234 lies at 123.4, which is
  // 0.4 off the grid, so there is no answer.
  const Vec2 corner = _view.Min / *pixel;
  const Vec2 offset = glm::abs(corner - glm::round(corner));
  if (offset.x > PixelSlack || offset.y > PixelSlack) return std::nullopt;
  return pixel;
}

std::optional<Vec2> Batcher::OwnPixel() const {
  if (_list.Size.x <= 0 || _list.Size.y <= 0 || _view.IsEmpty()) return std::nullopt;
  return _view.Size() / Vec2(_list.Size);
}

std::optional<float> Batcher::SquarePixel(PixelSize size) const {
  if (size.x <= 0 || size.y <= 0 || _view.IsEmpty()) return std::nullopt;
  const float pixel = _view.Height() / static_cast<float>(size.y);
  // The tolerance is relative to the pixel, so it works alike for a view of any scale.
  if (std::abs(_view.Width() / static_cast<float>(size.x) - pixel) > pixel * 1e-4f) {
    return std::nullopt;
  }
  return pixel;
}

float Batcher::PixelScale(const Affine& transform) const {
  // The determinants give the change in area, and the root turns that into a length. Under uneven
  // stretching it is the geometric mean of both axes; a flattened transform gives 0.
  return std::sqrt(std::abs(_toPixels.Determinant() * transform.Determinant()));
}

void Batcher::Quad(const Sprite& sprite, const Affine& transform, const Rect& area, Paint paint) {
  Quad(sprite, transform, area, WholeSprite, paint);
}

void Batcher::Quad(const Sprite& sprite, const Affine& transform, const Rect& area,
                   const Rect& part, Paint paint) {
  const Pixel tint = VertexColor(paint);
  // Additive paint covers nothing but still has colour, so it is not skipped here unless its
  // colour is black or faded out.
  if (tint == Pixel{}) return;
  Rect drawnArea = area;
  Rect drawnPart = part;
  if (sprite.IsTrimmed()) {
    // The cut margins were clear: drawing them would cost fill and show nothing.
    const auto confined = ConfinedToContent(sprite, area, part);
    if (!confined) return;
    std::tie(drawnArea, drawnPart) = *confined;
  }
  const Affine toPixels = _toPixels * transform;
  const Rect uv{sprite.PageUv(drawnPart.Min), sprite.PageUv(drawnPart.Max)};
  // The pointer leads into the shape list and holds only until the next shape is added, so it is
  // used at once.
  if (Shape* shape = Add(sprite, QuadVertices(toPixels, drawnArea, uv, tint), QuadIndices)) {
    shape->IsUpright = toPixels.X.y == 0 && toPixels.Y.x == 0;
  }
}

void Batcher::NineSlice(const Sprite& sprite, const Affine& transform, const Rect& area,
                        Paint paint, float borderScale) {
  if (area.IsEmpty()) return;
  const auto [left, bottom, right, top] = sprite.Border();
  // Both axes shrink alike, so that round corners stay round.
  const Vec2 room = area.Size() / Vec2(left + right, bottom + top);
  // Borders of 8 and 8 in an area 12 wide leave room for 0.75, so each shrinks to 6 and nothing is
  // left for the middle. An axis without borders divides by zero, and the infinity that results
  // never wins the minimum.
  const float scale = std::min({borderScale, room.x, room.y});
  const Cuts x = CutsAlong(area.Min.x, area.Max.x, left, right, sprite.Size().x, scale);
  const Cuts y = CutsAlong(area.Min.y, area.Max.y, bottom, top, sprite.Size().y, scale);
  // Cells may be skipped or culled, so the shapes that belong to this picture are found by where
  // the list stood before.
  const std::size_t firstShape = _list.Shapes.size();
  for (std::size_t row = 1; row < y.Area.size(); ++row) {
    for (std::size_t column = 1; column < x.Area.size(); ++column) {
      const Rect cell{{x.Area[column - 1], y.Area[row - 1]}, {x.Area[column], y.Area[row]}};
      const Rect part{{x.Part[column - 1], y.Part[row - 1]}, {x.Part[column], y.Part[row]}};
      if (!cell.IsEmpty()) Quad(sprite, transform, cell, part, paint);
    }
  }
  // The stretched parts hold no finer detail than the corners.
  const int level =
      _finestLevels > 0 ? 0 : LevelOfSprite(sprite, sprite.Size() * scale * PixelScale(transform));
  // Replaces the levels that `Add` chose cell by cell, so that all cells are drawn from the same
  // one.
  for (Shape& shape : std::span(_list.Shapes).subspan(firstShape)) shape.Level = level;
}

void Batcher::Tiled(const Sprite& sprite, const Affine& transform, const Rect& area, Vec2 tileSize,
                    Paint paint) {
  // The view is taken back into the area's own space, so a huge area costs only the tiles near the
  // screen.
  const Rect shown = transform.Inverse().Bounds(_view).Intersection(area);
  if (shown.IsEmpty() || tileSize.x <= 0 || tileSize.y <= 0) return;
  // The difference is not negative, so dropping the fraction rounds down. With tiles of 2 and 5 to
  // 9 in view, this gives 2 and the end is 5: tiles 2, 3 and 4 cover 4 to 10.
  const Vec2i first = (shown.Min - area.Min) / tileSize;
  const Vec2i end = glm::ceil((shown.Max - area.Min) / tileSize);
  const auto corner = [&](int column, int row) {
    return glm::min(area.Min + Vec2(column, row) * tileSize, area.Max);
  };
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Rect tile{corner(column, row), corner(column + 1, row + 1)};
      // A tile that the area's edge cuts short shows less of the sprite instead of squeezing it: 1
      // left of a tile of 2 shows the part up to 0.5.
      Quad(sprite, transform, tile, {{0, 0}, tile.Size() / tileSize}, paint);
    }
  }
}

void Batcher::Triangles(const Sprite& sprite, const Affine& transform,
                        std::span<const MeshVertex> vertices,
                        std::span<const std::uint16_t> indices, Paint paint) {
  if (sprite.IsTrimmed() && !StaysOnContent(sprite, vertices)) {
    // The fault is only reported; the mesh is still drawn.
    ReportFault("Mesh reaches past the cut margins of {}", sprite.Name());
  }
  const Affine toPixels = _toPixels * transform;
  // The points' page coordinates and the page given to `Add` must both come from this same sprite.
  const Sprite drawn = sprite.OnPage(_lastPage);
  _scratchVertices.clear();
  for (const MeshVertex& vertex : vertices) {
    _scratchVertices.push_back({toPixels.Point(vertex.Position), drawn.PageUv(vertex.Uv),
                                VertexColor({vertex.Tint * paint.Tint, paint.IsAdditive})});
  }
  Add(drawn, _scratchVertices, indices);
}

void Batcher::Line(const Affine& transform, std::span<const Vec2> points, float width,
                   Paint paint) {
  // Four lanes across the line; between the outer pairs the colour fades over one pixel.
  constexpr std::uint16_t Lanes = 4;
  const float scale = PixelScale(transform);
  if (points.size() < 2 || scale == 0) return;
  // At one pixel to a unit, a width of 3 gives full colour out to 1 and none at 2, so the fade is
  // half done at 1.5, the true edge.
  const float core = std::max(width - 1 / scale, 0.0f) / 2;
  const float rim = core + 1 / scale;
  // A line thinner than a pixel is drawn with no core and made fainter instead: half a pixel wide
  // means half the alpha.
  paint.Tint.A *= std::min(width * scale, 1.0f);
  const Pixel tint = VertexColor(paint);
  const Affine toPixels = _toPixels * transform;

  _scratchVertices.clear();
  _scratchIndices.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 side = MitreAt(points, i);
    for (const float offset : {-rim, -core, core, rim}) {
      // An exact comparison works because the offsets are copies of `rim`, and `core` is smaller
      // by two pixels' worth at most but never equal.
      const Pixel color = std::abs(offset) == rim ? Pixel{} : tint;
      _scratchVertices.push_back({toPixels.Point(points[i] + side * offset), {}, color});
    }
    // The first point has nothing before it to connect to. Each later one adds three quads, one
    // between each pair of neighbouring lanes.
    for (std::uint16_t lane = 0; i > 0 && lane + 1 < Lanes; ++lane) {
      // Two triangles for one quad. At the second point, lane 0 uses vertices 0, 1, 5 and 0, 5, 4,
      // where 4 to 7 belong to that point.
      for (const int step : {0, 1, Lanes + 1, 0, Lanes + 1, int{Lanes}}) {
        _scratchIndices.push_back(static_cast<std::uint16_t>((i - 1) * Lanes + lane + step));
      }
    }
  }
  Add(nullptr, Shading::Flat, _scratchVertices, _scratchIndices);
}

void Batcher::PushClip(const Rect& area) {
  const Rect pixels = _toPixels.Bounds(area);
  // Rounded to whole pixels, and cut by the clip around it, so that a nested clip cannot show more
  // than its parent.
  _clips.push_back(_clips.back().Intersection({glm::round(pixels.Min), glm::round(pixels.Max)}));
}

void Batcher::PopClip() { _clips.pop_back(); }

void Batcher::PushMask(const Sprite& shape, const Affine& transform, const Rect& area) {
  PushClip(transform.Bounds(area));
  if (!shape.Page()) {
    // Without a page only the rectangle limits what is drawn. The outer mask is pushed again so
    // that `PopMask` has an entry to remove.
    _masks.push_back(_masks.back());
    return;
  }
  if (shape.IsTrimmed()) ReportFault("Mask drawn from the trimmed {}", shape.Name());
  // Takes the unit square to the area's pixels; its inverse is stored, which tells for a pixel how
  // far across the mask it lies.
  const Affine toPixels = _toPixels * transform * Affine::From(area.Min, 0, area.Size());
  // The index that the mask gets on the next line. A shape carries just one, that of the innermost
  // mask.
  _masks.push_back(static_cast<int>(_list.Masks.size()));
  _list.Masks.push_back({shape.Page(), toPixels.Inverse(), shape.PageUv({0, 0}),
                         shape.PageUv({1, 1}),
                         LevelOfSprite(shape, area.Size() * PixelScale(transform))});
}

void Batcher::PopMask() {
  // Undoes both pushes of `PushMask`, which are made on either of its paths.
  _masks.pop_back();
  PopClip();
}

// Opacities multiply: 0.5 inside 0.5 gives 0.25.
void Batcher::PushOpacity(float opacity) { _opacities.push_back(_opacities.back() * opacity); }
void Batcher::PopOpacity() { _opacities.pop_back(); }

// With premultiplied alpha, a colour that covers nothing is simply added.
Pixel Batcher::VertexColor(const Paint& paint) const {
  const float alpha = Clamp01(paint.Tint.A * _opacities.back());
  const auto byte = [&](float channel) {
    // The channel is clamped before alpha is applied, so a tint brighter than 1 cannot make up for
    // a low alpha.
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * Pixel::Full));
  };
  return {byte(paint.Tint.R), byte(paint.Tint.G), byte(paint.Tint.B),
          byte(paint.IsAdditive ? 0 : 1)};
}

Shape* Batcher::Add(const Sprite& sprite, std::span<const Vertex> vertices,
                    std::span<const std::uint16_t> indices) {
  if (!sprite) return nullptr;
  if (!sprite.Page()) return Add(nullptr, Shading::Flat, vertices, indices);
  Shape* shape = Add(sprite.Page(), Shading::Textured, vertices, indices);
  if (shape) {
    // The first triangle stands for the whole mesh. Its three indices exist, since the other `Add`
    // returns null for fewer, and a culled shape does not get here either.
    shape->Level = _finestLevels > 0 ? 0
                                     : LevelOfTriangle(*sprite.Page(), vertices[indices[0]],
                                                       vertices[indices[1]], vertices[indices[2]]);
  }
  return shape;
}

Shape* Batcher::Add(const TexturePtr& page, Shading style, std::span<const Vertex> vertices,
                    std::span<const std::uint16_t> indices) {
  if (indices.size() < 3) return nullptr;
  Rect bounds{vertices[0].Position, vertices[0].Position};
  for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.Position);
  // The sum is not finite if either side is infinite or NaN, so one test covers both.
  const bool isFinite = std::isfinite(bounds.Width() + bounds.Height());
  if (!isFinite || bounds.Intersection(_clips.back()).IsEmpty()) return nullptr;
  // Quads and single triangles are left whole, as sorting out their triangles would save little.
  if (vertices.size() > 4 && !_clips.back().Encloses(bounds)) {
    if (!KeepTrianglesInClip(vertices, indices)) return nullptr;
    // From here on the spans refer to the kept buffers. These are separate from the scratch
    // buffers, which may be the very input being filtered. The bounds are measured again because
    // dropped corners no longer count.
    vertices = _keptVertices;
    indices = _keptIndices;
    bounds = {vertices[0].Position, vertices[0].Position};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.Position);
  }

  _list.Shapes.push_back({
      .Page = page,
      .Style = style,
      .Mask = _masks.back(),
      .Clip = _clips.back(),
      .Bounds = bounds,
      .FirstVertex = static_cast<std::uint32_t>(_list.Vertices.size()),
      .VertexCount = static_cast<std::uint32_t>(vertices.size()),
      .FirstIndex = static_cast<std::uint32_t>(_list.Indices.size()),
      .IndexCount = static_cast<std::uint32_t>(indices.size()),
  });
  // Appended only after the shape has noted the old sizes as its starts. Indices are stored as
  // given, counted from the shape's own first vertex.
  _list.Vertices.insert(_list.Vertices.end(), vertices.begin(), vertices.end());
  _list.Indices.insert(_list.Indices.end(), indices.begin(), indices.end());
  if (page) _lastPage = page.get();
  // Valid until the list grows again.
  return &_list.Shapes.back();
}

// A mesh that reaches far past the clip, as a large rock's shading does past the screen, keeps only
// the triangles that reach into it, and the corners that those use, in their order.
bool Batcher::KeepTrianglesInClip(std::span<const Vertex> vertices,
                                  std::span<const std::uint16_t> indices) {
  constexpr std::uint16_t Unused = std::numeric_limits<std::uint16_t>::max();
  const Rect& clip = _clips.back();
  _keptVertices.clear();
  _keptIndices.clear();
  _keptPlaces.assign(vertices.size(), Unused);
  for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
    const std::span<const std::uint16_t> corners = indices.subspan(first, 3);
    Rect box{vertices[corners[0]].Position, vertices[corners[0]].Position};
    for (const std::uint16_t corner : corners) box = box.Including(vertices[corner].Position);
    // Tests the triangle's box, so a slanted triangle that merely passes near a corner of the clip
    // may be kept too.
    if (box.Intersection(clip).IsEmpty()) continue;
    for (const std::uint16_t corner : corners) {
      std::uint16_t& place = _keptPlaces[corner];
      // A corner shared by several triangles is copied once. If 0, 1, 2 is dropped and 2, 3, 4 and
      // 2, 4, 5 are kept, the new indices are 0, 1, 2 and 0, 2, 3.
      if (place == Unused) {
        place = static_cast<std::uint16_t>(_keptVertices.size());
        _keptVertices.push_back(vertices[corner]);
      }
      _keptIndices.push_back(place);
    }
  }
  // False tells `Add` that no triangle reaches the clip, although the mesh's bounds did.
  return !_keptIndices.empty();
}

}  // namespace engine
