/*
 * Fills an outline with a repeated sprite and trims its sides with strips. Setting a shape only
 * stores it, turned clockwise, and marks it unbuilt; the first draw after that cuts the fill into
 * cells of one tile each and lays the strips, and later draws reuse both. All of it is kept in the
 * object's space, so moving the object needs no rebuilding. Each draw brings the view into that
 * space to skip what lies outside it.
 */
#include "engine/render/polygon_renderer.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/polygon.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

// Shares summed from cropped pieces may fall just short of 1 by rounding; such a cell still counts
// as whole.
constexpr float WholeCellShare = 0.9999f;

// The part of a convex outline on one side of an axis-parallel line.
Outline KeepSide(const Outline& outline, int axis, float limit, float side) {
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vec2 from = outline[i];
    Vec2 to = outline[(i + 1) % outline.size()];
    // A side of 1 keeps what is above the limit and -1 what is below. A point on the limit is kept
    // by both, so neighbouring cells meet there.
    const auto isKept = [&](Vec2 point) { return (point[axis] - limit) * side >= 0; };
    if (isKept(from)) kept.push_back(from);
    if (isKept(from) == isKept(to)) continue;
    // Pieces that share a side must cut it at the very same point, or a crack shows.
    if (from[axis] > to[axis]) std::swap(from, to);
    kept.push_back(Lerp(from, to, InverseLerp(from[axis], to[axis], limit)));
    // Set outright, since the interpolation may miss the limit by a rounding error.
    kept.back()[axis] = limit;
  }
  return kept;
}

Outline Cropped(Outline outline, const Rect& area) {
  for (const int axis : {0, 1}) {
    // Cutting a convex outline leaves it convex, as the triangle fan in Cover needs. One that lies
    // wholly outside comes out empty.
    outline = KeepSide(KeepSide(outline, axis, area.Min[axis], 1), axis, area.Max[axis], -1);
  }
  return outline;
}

// Needs at least one point.
Rect BoundsOf(const Outline& outline) {
  Rect bounds{outline.front(), outline.front()};
  for (const Vec2& point : outline) bounds = bounds.Including(point);
  return bounds;
}

Vec2 SizeOf(const PolygonRenderer::Edge& edge) { return edge.Strip.WorldSize() * edge.Scale; }

// The unbroken runs of a clockwise outline's sides that an edge trims.
std::vector<Outline> RunsOf(const Outline& outline, const PolygonRenderer::Edge& edge) {
  const std::size_t count = outline.size();
  const auto corner = [&](std::size_t i) { return outline[i % count]; };
  const auto isTrimmed = [&](std::size_t side) {
    // Reversing the outline would turn every perpendicular round and trim the opposite sides,
    // hence the fixed winding.
    return Angle(Perpendicular(corner(side + 1) - corner(side)), edge.Facing) <= edge.Spread;
  };
  // Starts at an untrimmed side, so that a run across the end of the list is not split. If sides 3
  // and 0 of four are trimmed, the walk goes 1, 2, 3, 0 and gives one run through corners 3, 0 and
  // 1.
  std::size_t first = 0;
  while (first < count && isTrimmed(first)) ++first;

  std::vector<Outline> runs;
  for (std::size_t side = first; side < first + count; ++side) {
    if (!isTrimmed(side)) continue;
    // If every side is trimmed, none before the first is untrimmed, so the first must open the run
    // itself; that run ends at the corner where it began.
    if (side == first || !isTrimmed(side - 1)) runs.push_back({corner(side)});
    runs.back().push_back(corner(side + 1));
  }
  return runs;
}

}  // namespace

void PolygonRenderer::SetShape(std::vector<Vec2> outline, Style style) {
  _outline = std::move(outline);
  _style = std::move(style);
  // A positive area means anticlockwise.
  if (SignedArea(_outline) > 0) std::ranges::reverse(_outline);
  float reach = 0;
  for (const Edge& edge : _style.Edges) reach = std::max(reach, SizeOf(edge).y);
  // Strips reach beyond the outline, so the bounds grow by twice the height of the highest.
  _localBounds = _outline.empty() ? Rect{} : BoundsOf(_outline).Expanded(Vec2(2 * reach));
  _isBuilt = false;
}

void PolygonRenderer::Draw(Batcher& batcher) {
  if (!std::exchange(_isBuilt, true)) {
    BuildCells();
    BuildStrips();
  }
  const Affine transform = Host().DrawTransform();
  const Rect view = transform.Inverse().Bounds(batcher.View());
  for (const Cell& cell : _cells) {
    if (!cell.Area.Overlaps(view)) continue;
    // A cell without vertices is a whole one, drawn as a plain quad.
    if (cell.Vertices.empty()) {
      batcher.Quad(_style.Fill, transform, cell.Area, Tint);
    } else {
      batcher.Triangles(_style.Fill, transform, cell.Vertices, cell.Indices, Tint);
    }
  }
  for (std::size_t i = 0; i < _strips.size(); ++i) {
    const Edge& edge = _style.Edges[i];
    // Only a piece's first corner is tested, so the view is widened by the piece's own reach: a
    // strip of 2 by 0.5 adds 2 + 2 * 0.5 = 3.
    const Rect near = view.Expanded(Vec2(SizeOf(edge).x + 2 * SizeOf(edge).y));
    for (const StripPiece& piece : _strips[i]) {
      if (!near.Contains(piece[0].Position)) continue;
      batcher.Triangles(edge.Strip, transform, piece, QuadIndices, Tint);
    }
  }
}

std::optional<Rect> PolygonRenderer::Bounds() const {
  return Host().DrawTransform().Bounds(_localBounds);
}

void PolygonRenderer::BuildCells() {
  _cells.clear();
  const Vec2 tile = _style.Fill.WorldSize() * _style.FillScale;
  // The tile is divided by below, so an empty one leaves no cells.
  if (tile.x <= 0 || tile.y <= 0) return;
  const std::vector<Outline> pieces = SplitIntoConvex(_outline);
  if (pieces.empty()) ReportFault("The outline of {} cannot be filled", Host().Path());

  const auto corner = [&](int x, int y) { return Vec2(x, y) * tile - _style.FillOffset; };
  // Keyed by place, since several convex pieces may share a cell: their triangles and shares
  // gather in one entry, whose share starts at 0.
  std::map<std::pair<int, int>, std::pair<Cell, float>> cells;
  for (const Outline& piece : pieces) {
    const Rect bounds = BoundsOf(piece);
    // The inverse of the corner above: with a tile of 2 and no offset, bounds from 1 to 5 take
    // cells 0, 1 and 2.
    const Vec2i first = glm::floor((bounds.Min + _style.FillOffset) / tile);
    const Vec2i end = glm::ceil((bounds.Max + _style.FillOffset) / tile);
    for (int x = first.x; x < end.x; ++x) {
      for (int y = first.y; y < end.y; ++y) {
        auto& [cell, share] = cells[{x, y}];
        cell.Area = {corner(x, y), corner(x + 1, y + 1)};
        share += cell.Cover(Cropped(piece, cell.Area));
      }
    }
  }
  for (auto& [place, entry] : cells) {
    auto& [cell, share] = entry;
    // A share of 0 is a cell within a piece's bounds that the piece does not cover. Shares must
    // come out positive, so the pieces have to wind anticlockwise, unlike the stored outline.
    if (share > 0) _cells.push_back(share > WholeCellShare ? Cell{cell.Area} : std::move(cell));
  }
}

float PolygonRenderer::Cell::Cover(std::span<const Vec2> convex) {
  const std::size_t first = Vertices.size();
  std::vector<Vec2> uvs;
  for (const Vec2& point : convex) {
    uvs.push_back((point - Area.Min) / Area.Size());
    Vertices.push_back({point, uvs.back()});
  }
  // A fan from the piece's first vertex: four points give 0, 1, 2 and 0, 2, 3. Counting from
  // `first` lets a second piece follow in the same lists.
  for (std::size_t last = first + 2; last < Vertices.size(); ++last) {
    for (const std::size_t index : {first, last - 1, last}) {
      Indices.push_back(static_cast<std::uint16_t>(index));
    }
  }
  // In the cell's own coordinates a full cell has an area of 1, so this is the share covered.
  return SignedArea(uvs);
}

void PolygonRenderer::BuildStrips() {
  _strips.clear();
  for (const Edge& edge : _style.Edges) {
    const Rect around = edge.Strip.AreaAroundPivot(SizeOf(edge));
    // Each edge gets an entry, even if it trims nothing, since Draw pairs strips with edges by
    // index.
    std::vector<StripPiece>& pieces = _strips.emplace_back();
    for (const Outline& run : RunsOf(_outline, edge)) {
      // The pivot sets how the height is split between the two sides of the run: one at a quarter
      // of a height of 1 gives 0.75 and 0.25.
      AppendStrip(run, {around.Max.y, -around.Min.y, around.Width()}, pieces);
    }
  }
}

}  // namespace engine
