// Meshes cut into what the software driver draws on its fast path. The driver draws the target in
// tiles, and takes a tile on that path only when every draw in it is an upright rectangle: the
// tiles that lie wholly within a mesh whose page is read along the target's axes are drawn as
// rectangles of the page, and only the tiles along its outline keep triangles, cut at the edges of
// those rectangles.
#include <algorithm>
#include <cmath>

#include "engine/render/frame_planner.h"

namespace engine {
namespace {

// The driver's tiles are counted from the target's top left.
constexpr int TileSize = 64;
// A point of a tile that is as good as any other, and is unlikely to lie on a corner's line.
constexpr Vec2 ProbeShare{0.5137f, 0.4729f};
// Of a page's width: much finer than a texel.
constexpr float UvTolerance = 1e-6f;

bool IsBefore(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// Whether a segment passes through the inside of a box, not merely along or at its border.
bool Crosses(Vec2 from, Vec2 to, const Rect& box) {
  float earliest = 0;
  float latest = 1;
  for (const int axis : {0, 1}) {
    const float run = to[axis] - from[axis];
    if (run == 0) {
      if (from[axis] <= box.Min[axis] || from[axis] >= box.Max[axis]) return false;
      continue;
    }
    float enter = (box.Min[axis] - from[axis]) / run;
    float leave = (box.Max[axis] - from[axis]) / run;
    if (enter > leave) std::swap(enter, leave);
    earliest = std::max(earliest, enter);
    latest = std::min(latest, leave);
  }
  return earliest < latest;
}

bool IsInside(const std::array<Vec2, 3>& triangle, Vec2 point) {
  const float turn = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  if (turn == 0) return false;
  for (std::size_t edge = 0; edge < 3; ++edge) {
    const Vec2 from = triangle[edge];
    const Vec2 to = triangle[(edge + 1) % 3];
    if (Cross(to - from, point - from) * turn <= 0) return false;
  }
  return true;
}

using Polygon = std::vector<Vertex>;

// The part of a convex polygon on one side of a line along an axis.
void KeepSide(Polygon& polygon, int axis, float limit, float side, Polygon& kept) {
  kept.clear();
  const auto isKept = [&](const Vertex& corner) {
    return (corner.Position[axis] - limit) * side >= 0;
  };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex* from = &polygon[i];
    const Vertex* to = &polygon[(i + 1) % polygon.size()];
    if (isKept(*from)) kept.push_back(*from);
    if (isKept(*from) == isKept(*to)) continue;
    // Pieces that share a side cut it at the very same point, or a crack shows between them.
    if (from->Position[axis] > to->Position[axis]) std::swap(from, to);
    const float share =
        (limit - from->Position[axis]) / (to->Position[axis] - from->Position[axis]);
    Vertex cut = *from;
    cut.Position = LerpUnclamped(from->Position, to->Position, share);
    cut.Position[axis] = limit;
    cut.Uv = LerpUnclamped(from->Uv, to->Uv, share);
    cut.Ramp = LerpUnclamped(from->Ramp, to->Ramp, share);
    kept.push_back(cut);
  }
  std::swap(polygon, kept);
}

}  // namespace

Rect FramePlanner::TileBox(int column, int row) const {
  const float top = static_cast<float>(_list->Size.y - row * TileSize);
  const float left = static_cast<float>(column * TileSize);
  return Rect{{left, top - TileSize}, {left + TileSize, top}}.Intersection({{0, 0}, _list->Size});
}

bool FramePlanner::IsOwnTile(const TileRange& tiles, int column, int row) const {
  if (column < tiles.First.x || column >= tiles.End.x || row < tiles.First.y ||
      row >= tiles.End.y) {
    return false;
  }
  return _ownTiles[(row - tiles.First.y) * tiles.Columns() + column - tiles.First.x];
}

// Two triangles that share a diagonal, with the corners of an upright rectangle and its page read
// along the target's axes: as good as an upright quad, as the cells of a polygon's fill are.
bool FramePlanner::IsRectangle(const Shape& shape) const {
  if (shape.VertexCount != 4 || shape.IndexCount != 6 || shape.Mask != NoMask ||
      shape.Style == Shading::Text) {
    return false;
  }
  const auto own = std::span(_list->Vertices).subspan(shape.FirstVertex, 4);
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, 6);
  for (const std::size_t first : {0, 3}) {
    const auto triangle = indices.subspan(first, 3);
    if (std::ranges::count(triangle, 0) != 1 || std::ranges::count(triangle, 2) != 1) return false;
  }
  // Each holds 0 and 2, and its third corner is 1 or 3: one each.
  const auto third = [&](std::size_t first) {
    return indices[first] + indices[first + 1] + indices[first + 2] - 2;
  };
  if (third(0) == third(3)) return false;
  const Vertex& from = own[0];
  const Vertex& to = own[2];
  if (from.Position.x == to.Position.x || from.Position.y == to.Position.y) return false;
  if (std::ranges::any_of(own, [&](const Vertex& corner) { return corner.Tint != from.Tint; })) {
    return false;
  }
  const auto fits = [&](const Vertex& corner, const Vertex& alongX, const Vertex& alongY) {
    return corner.Position == Vec2(alongX.Position.x, alongY.Position.y) &&
           (shape.Style == Shading::Flat || (std::abs(corner.Uv.x - alongX.Uv.x) <= UvTolerance &&
                                             std::abs(corner.Uv.y - alongY.Uv.y) <= UvTolerance));
  };
  return (fits(own[1], to, from) && fits(own[3], from, to)) ||
         (fits(own[1], from, to) && fits(own[3], to, from));
}

std::optional<FramePlanner::UvMap> FramePlanner::UvMapOf(const Shape& shape) const {
  const auto own = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  const auto [left, right] =
      std::ranges::minmax_element(own, {}, [](const Vertex& corner) { return corner.Position.x; });
  const auto [bottom, top] =
      std::ranges::minmax_element(own, {}, [](const Vertex& corner) { return corner.Position.y; });
  UvMap map;
  map.Scale = {(right->Uv.x - left->Uv.x) / (right->Position.x - left->Position.x),
               (top->Uv.y - bottom->Uv.y) / (top->Position.y - bottom->Position.y)};
  map.Offset = {left->Uv.x - map.Scale.x * left->Position.x,
                bottom->Uv.y - map.Scale.y * bottom->Position.y};
  const bool isMapped = std::ranges::all_of(own, [&](const Vertex& corner) {
    const Vec2 miss = glm::abs(map.At(corner.Position) - corner.Uv);
    return miss.x <= UvTolerance && miss.y <= UvTolerance;
  });
  if (!isMapped || !std::isfinite(map.Scale.x + map.Scale.y)) return std::nullopt;
  return map;
}

// A mesh of one tint, flat or reading its page along the target's axes, is drawn as rectangles
// in the tiles that it fills, and as triangles elsewhere. A tile is filled when no side along the
// mesh's outline passes through it and a point of it lies within the mesh: once, if the mesh lets
// through what is behind, since its triangles might overlap.
bool FramePlanner::CarveMesh(const Shape& shape, const Rect& area) {
  if (shape.Mask != NoMask || shape.Style == Shading::Text) return false;
  const PixelSize size = _list->Size;
  const Rect shown = area.Intersection({{0, 0}, size});
  if (shown.Width() < TileSize || shown.Height() < TileSize) return false;
  const auto tileCount = [](int pixels) { return (pixels + TileSize - 1) / TileSize; };
  const auto firstTile = [](float from) { return static_cast<int>(std::ceil(from / TileSize)); };
  const auto endTile = [&](float to, int whole) {
    return to >= static_cast<float>(whole) ? tileCount(whole)
                                           : static_cast<int>(std::floor(to / TileSize));
  };
  const float fromTop = static_cast<float>(size.y) - shown.Max.y;
  const float toBottom = static_cast<float>(size.y) - shown.Min.y;
  const TileRange tiles{{firstTile(shown.Min.x), firstTile(fromTop)},
                        {endTile(shown.Max.x, size.x), endTile(toBottom, size.y)}};
  if (tiles.IsEmpty()) return false;

  const auto own = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  if (std::ranges::any_of(own, [&](const Vertex& corner) { return corner.Tint != own[0].Tint; })) {
    return false;
  }
  std::optional<UvMap> map;
  if (shape.Style == Shading::Textured) {
    map = UvMapOf(shape);
    if (!map) return false;
  }

  _ownTiles.assign(static_cast<std::size_t>(tiles.Columns()) * (tiles.End.y - tiles.First.y), true);
  MarkCrossedTiles(shape, tiles);
  const bool isOpaque = IsOpaque(shape);
  bool hasOwn = false;
  for (int row = tiles.First.y; row < tiles.End.y; ++row) {
    for (int column = tiles.First.x; column < tiles.End.x; ++column) {
      const std::size_t tile = (row - tiles.First.y) * tiles.Columns() + column - tiles.First.x;
      if (!_ownTiles[tile]) continue;
      const Rect box = TileBox(column, row);
      _ownTiles[tile] = FillsTile(shape, box.Min + box.Size() * ProbeShare, isOpaque);
      hasOwn |= _ownTiles[tile];
    }
  }
  if (!hasOwn) return false;

  const std::size_t firstVertex = _carvedVertices.size();
  const std::size_t firstIndex = _carvedIndices.size();
  if (!AddCarvedRest(shape, area, tiles)) {
    _carvedVertices.resize(firstVertex);
    _carvedIndices.resize(firstIndex);
    return false;
  }
  const std::size_t firstOfShape = _pieces.size();
  if (_carvedIndices.size() > firstIndex) {
    const Carved rest{static_cast<std::uint32_t>(firstVertex),
                      static_cast<std::uint32_t>(_carvedVertices.size() - firstVertex),
                      static_cast<std::uint32_t>(firstIndex),
                      static_cast<std::uint32_t>(_carvedIndices.size() - firstIndex)};
    const auto rim = std::span(_carvedVertices).subspan(firstVertex);
    Rect bounds{rim[0].Position, rim[0].Position};
    for (const Vertex& corner : rim) bounds = bounds.Including(corner.Position);
    _pieces.push_back({&shape, bounds.Intersection(area), std::nullopt, std::nullopt, rest});
  }
  const CellLook look{isOpaque,
                      shape.Style == Shading::Flat ? std::optional(own[0].Tint) : std::nullopt};
  for (int row = tiles.First.y; row < tiles.End.y; ++row) {
    for (int column = tiles.First.x; column < tiles.End.x; ++column) {
      if (!IsOwnTile(tiles, column, row)) continue;
      int end = column + 1;
      while (IsOwnTile(tiles, end, row)) ++end;
      const Rect run = TileBox(column, row).Union(TileBox(end - 1, row));
      column = end - 1;
      if (IsHidden(run)) continue;
      const Rect uv = map ? Rect{map->At(run.Min), map->At(run.Max)} : Rect{};
      // A run just like the one above it makes one rectangle with it.
      const std::span<Piece> ownPieces = std::span(_pieces).subspan(firstOfShape);
      const auto above = std::ranges::find_if(ownPieces, [&](const Piece& piece) {
        return piece.Uv && piece.Area.Min.y == run.Max.y && piece.Area.Min.x == run.Min.x &&
               piece.Area.Max.x == run.Max.x;
      });
      if (above != ownPieces.end()) {
        above->Area.Min.y = run.Min.y;
        above->Uv->Min.y = uv.Min.y;
      } else {
        _pieces.push_back({&shape, run, look, uv, std::nullopt});
      }
    }
  }
  return true;
}

// Tiles that a side of the mesh's outline passes through. A side that two triangles share, one on
// each side of it, is within the mesh; the others are its outline, or where it overlaps itself.
void FramePlanner::MarkCrossedTiles(const Shape& shape, const TileRange& tiles) {
  const auto corners = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, shape.IndexCount);
  _edges.clear();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::array triangle{corners[indices[i]].Position, corners[indices[i + 1]].Position,
                        corners[indices[i + 2]].Position};
    const float turn = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    if (turn == 0) continue;
    if (turn < 0) std::swap(triangle[1], triangle[2]);
    for (std::size_t edge = 0; edge < 3; ++edge) {
      _edges.emplace_back(triangle[edge], triangle[(edge + 1) % 3]);
    }
  }
  // Each side once, from its lesser end, with its turns counted: a shared one comes to none.
  const auto key = [](const std::pair<Vec2, Vec2>& edge) {
    return IsBefore(edge.first, edge.second) ? edge : std::pair{edge.second, edge.first};
  };
  const auto isKeyBefore = [&](const auto& a, const auto& b) {
    const auto [aFrom, aTo] = key(a);
    const auto [bFrom, bTo] = key(b);
    return IsBefore(aFrom, bFrom) || (aFrom == bFrom && IsBefore(aTo, bTo));
  };
  std::ranges::sort(_edges, isKeyBefore);
  for (std::size_t first = 0; first < _edges.size();) {
    std::size_t end = first;
    int turns = 0;
    for (; end < _edges.size() && key(_edges[end]) == key(_edges[first]); ++end) {
      turns += IsBefore(_edges[end].first, _edges[end].second) ? 1 : -1;
    }
    const auto [from, to] = key(_edges[first]);
    first = end;
    if (turns == 0) continue;
    const Rect bounds = Rect{from, from}.Including(to);
    const int size = _list->Size.y;
    const int firstColumn = std::max(tiles.First.x, static_cast<int>(bounds.Min.x) / TileSize);
    const int endColumn = std::min(tiles.End.x, static_cast<int>(bounds.Max.x) / TileSize + 1);
    const int firstRow =
        std::max(tiles.First.y, static_cast<int>(std::floor((size - bounds.Max.y) / TileSize)));
    const int endRow =
        std::min(tiles.End.y, static_cast<int>(std::floor((size - bounds.Min.y) / TileSize)) + 1);
    for (int row = firstRow; row < endRow; ++row) {
      for (int column = firstColumn; column < endColumn; ++column) {
        if (Crosses(from, to, TileBox(column, row))) {
          _ownTiles[(row - tiles.First.y) * tiles.Columns() + column - tiles.First.x] = false;
        }
      }
    }
  }
}

bool FramePlanner::FillsTile(const Shape& shape, Vec2 point, bool isOpaque) const {
  const auto corners = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, shape.IndexCount);
  int layers = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array triangle{corners[indices[i]].Position, corners[indices[i + 1]].Position,
                              corners[indices[i + 2]].Position};
    if (IsInside(triangle, point)) ++layers;
  }
  return isOpaque ? layers > 0 : layers == 1;
}

// The mesh's triangles outside its own tiles: each is cut into the rows of tiles that it crosses,
// and each row into the runs between own tiles. False when that takes more corners than a shape
// can count.
bool FramePlanner::AddCarvedRest(const Shape& shape, const Rect& area, const TileRange& tiles) {
  const auto corners = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, shape.IndexCount);
  const std::size_t firstVertex = _carvedVertices.size();
  const float height = static_cast<float>(_list->Size.y);
  const auto rowTop = [&](int row) { return height - static_cast<float>(row * TileSize); };
  const auto columnLeft = [](int column) { return static_cast<float>(column * TileSize); };
  Polygon band;
  Polygon piece;
  Polygon scratch;
  const auto addPolygon = [&](const Polygon& polygon) {
    if (polygon.size() < 3) return;
    const std::size_t first = _carvedVertices.size() - firstVertex;
    _carvedVertices.insert(_carvedVertices.end(), polygon.begin(), polygon.end());
    for (std::size_t last = first + 2; last < first + polygon.size(); ++last) {
      for (const std::size_t index : {first, last - 1, last}) {
        _carvedIndices.push_back(static_cast<std::uint16_t>(index));
      }
    }
  };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Polygon triangle{corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]};
    Rect bounds{triangle[0].Position, triangle[0].Position};
    for (const Vertex& corner : triangle) bounds = bounds.Including(corner.Position);
    bounds = bounds.Intersection(area);
    bool touchesOwn = false;
    for (int row = tiles.First.y; row < tiles.End.y && !touchesOwn; ++row) {
      for (int column = tiles.First.x; column < tiles.End.x && !touchesOwn; ++column) {
        touchesOwn =
            IsOwnTile(tiles, column, row) && !TileBox(column, row).Intersection(bounds).IsEmpty();
      }
    }
    if (!touchesOwn) {
      addPolygon(triangle);
      continue;
    }
    // Above the rows of own tiles, each such row, and below them.
    for (int row = tiles.First.y - 1; row <= tiles.End.y; ++row) {
      band = triangle;
      if (row >= tiles.First.y) KeepSide(band, 1, rowTop(row), -1, scratch);
      if (row < tiles.End.y) KeepSide(band, 1, rowTop(row + 1), 1, scratch);
      if (band.size() < 3) continue;
      if (row < tiles.First.y || row >= tiles.End.y) {
        addPolygon(band);
        continue;
      }
      // The gaps between the row's own tiles, the first and the last open to the side.
      std::optional<float> gapLeft;
      for (int column = tiles.First.x;;) {
        while (column < tiles.End.x && !IsOwnTile(tiles, column, row)) ++column;
        if (!gapLeft || column == tiles.End.x || *gapLeft < columnLeft(column)) {
          piece = band;
          if (gapLeft) KeepSide(piece, 0, *gapLeft, 1, scratch);
          if (column < tiles.End.x) KeepSide(piece, 0, columnLeft(column), -1, scratch);
          addPolygon(piece);
        }
        if (column == tiles.End.x) break;
        while (column < tiles.End.x && IsOwnTile(tiles, column, row)) ++column;
        gapLeft = columnLeft(column);
      }
    }
  }
  return _carvedVertices.size() - firstVertex <= 0xffff;
}

}  // namespace engine
