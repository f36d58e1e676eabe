#include "engine/render/frame_planner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

namespace engine {
namespace {

constexpr int CellSize = 16;
constexpr float SmallestCutArea = 96 * 96;
constexpr std::size_t MaxExtentBoxes = 12;
constexpr std::size_t MaxBatchesBack = 16;
// What is drawn in one colour may be read from a white spot of a page, and so join that page's
// batch, up to this many pixels: a texture read costs more than a colour where much is filled.
constexpr float MostPixelsFromWhite = 128 * 128;

float AreaOf(const Rect& box) { return box.Size().x * box.Size().y; }
PixelSize FirstCell(const Rect& area) { return PixelSize(area.Min) / CellSize; }
PixelSize EndCell(const Rect& area) { return glm::ceil(area.Max / float{CellSize}); }

// A quad of one colour a row, with its sides along the target's, as a sky's band is: it is cut
// up as an upright quad is, and each piece takes the colours of its own top and bottom.
bool IsBand(const Shape& shape, const DrawList& list) {
  if (shape.Style != Shading::Flat || shape.VertexCount != 4 ||
      !std::ranges::equal(std::span(list.Indices).subspan(shape.FirstIndex, shape.IndexCount),
                          QuadIndices)) {
    return false;
  }
  const auto corner = std::span(list.Vertices).subspan(shape.FirstVertex, 4);
  return corner[0].Position.y == corner[1].Position.y &&
         corner[2].Position.y == corner[3].Position.y &&
         corner[0].Position.x == corner[3].Position.x &&
         corner[1].Position.x == corner[2].Position.x && corner[0].Tint == corner[1].Tint &&
         corner[2].Tint == corner[3].Tint;
}

Pixel Mix(Pixel from, Pixel to, float share) {
  const auto channel = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {channel(from.R, to.R), channel(from.G, to.G), channel(from.B, to.B),
          channel(from.A, to.A)};
}

Rect CellBox(int column, int row) {
  const Vec2 corner = PixelSize(column, row) * CellSize;
  return {corner, corner + float{CellSize}};
}

// Adds a box to a short list, merging it with the one that grows least when the list is full.
void Extend(std::vector<Rect>& extent, const Rect& area) {
  const auto waste = [&](const Rect& box) {
    return AreaOf(box.Union(area)) - AreaOf(box) - AreaOf(area);
  };
  const auto nearest = std::ranges::min_element(extent, {}, waste);
  if (nearest != extent.end() && (extent.size() == MaxExtentBoxes || waste(*nearest) <= 0)) {
    *nearest = nearest->Union(area);
  } else {
    extent.push_back(area);
  }
}

}  // namespace

void FramePlanner::Plan(const DrawList& list, bool isFiltered) {
  _list = &list;
  const PixelSize cells = EndCell({{0, 0}, list.Size});
  _columns = cells.x;
  _hiddenCells.assign(static_cast<std::size_t>(cells.x) * cells.y, false);
  _pieces.clear();
  for (const Shape& shape : list.Shapes | std::views::reverse) {
    const Rect area = shape.Bounds.Intersection(shape.Clip);
    if (IsHidden(area)) continue;
    const bool isBand = !shape.IsUpright && IsBand(shape, list);
    if ((shape.IsUpright || isBand) && AreaOf(area) >= SmallestCutArea) {
      CutUp(shape, area);
    } else if (shape.IsUpright && area != shape.Bounds) {
      // Trimmed to what shows, as a cut piece is, it needs no scissor, and the driver draws it as
      // a rectangle rather than clipping its triangles.
      _pieces.push_back({&shape, area, CellLook{IsOpaque(shape), std::nullopt}});
    } else {
      _pieces.push_back({&shape, area, std::nullopt});
      if (IsOpaque(shape)) HideCellsUnder(shape);
    }
  }

  SurveyPages(isFiltered);
  _vertices.clear();
  _batchCount = 0;
  _filledPixels = 0;
  for (const Piece& piece : _pieces | std::views::reverse) Emit(piece);
}

bool FramePlanner::HidesAll() const { return std::ranges::all_of(_hiddenCells, std::identity{}); }

std::optional<Rect> FramePlanner::ShowsThrough() const {
  std::optional<Rect> shown;
  for (std::size_t cell = 0; cell < _hiddenCells.size(); ++cell) {
    if (_hiddenCells[cell]) continue;
    const int column = static_cast<int>(cell % _columns);
    const int row = static_cast<int>(cell / _columns);
    shown = shown ? shown->Union(CellBox(column, row)) : CellBox(column, row);
  }
  if (!shown) return std::nullopt;
  return shown->Intersection({{0, 0}, _list->Size});
}

bool FramePlanner::IsHidden(const Rect& area) const {
  const PixelSize first = FirstCell(area);
  const PixelSize end = EndCell(area);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      if (!_hiddenCells[row * _columns + column]) return false;
    }
  }
  return true;
}

// Cells wholly within one of a solid shape's triangles, and within its clip, are hidden, as the
// rock of a cliff hides the scenery behind it.
void FramePlanner::HideCellsUnder(const Shape& shape) {
  const auto corners = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, shape.IndexCount);
  const Rect target{{0, 0}, _list->Size};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array triangle{corners[indices[i]].Position, corners[indices[i + 1]].Position,
                              corners[indices[i + 2]].Position};
    const float turn = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    if (turn == 0) continue;
    const auto isInside = [&](Vec2 point) {
      for (std::size_t edge = 0; edge < 3; ++edge) {
        const Vec2 from = triangle[edge];
        const Vec2 to = triangle[(edge + 1) % 3];
        if (Cross(to - from, point - from) * turn < 0) return false;
      }
      return true;
    };
    Rect bounds{triangle[0], triangle[0]};
    for (const Vec2& corner : triangle) bounds = bounds.Including(corner);
    bounds = bounds.Intersection(shape.Clip);
    const PixelSize first = FirstCell(bounds);
    const PixelSize end = EndCell(bounds);
    for (int row = first.y; row < end.y; ++row) {
      for (int column = first.x; column < end.x; ++column) {
        const Rect cell = CellBox(column, row).Intersection(target);
        if (!shape.Clip.Encloses(cell)) continue;
        if (isInside(cell.Min) && isInside(cell.Max) && isInside({cell.Min.x, cell.Max.y}) &&
            isInside({cell.Max.x, cell.Min.y})) {
          _hiddenCells[row * _columns + column] = true;
        }
      }
    }
  }
}

void FramePlanner::CutUp(const Shape& shape, const Rect& area) {
  const Rect target{{0, 0}, _list->Size};
  const std::size_t firstOfShape = _pieces.size();
  const PixelSize first = FirstCell(area);
  const PixelSize end = EndCell(area);
  SurveyReads(shape, area);
  _rowAbove.clear();
  for (int row = first.y; row < end.y; ++row) {
    _rowNow.clear();
    _nextAbove = 0;
    Piece run;
    for (int column = first.x; column < end.x; ++column) {
      const Rect whole = CellBox(column, row).Intersection(target);
      const Rect cell = whole.Intersection(area);
      auto isHidden = _hiddenCells[row * _columns + column];
      const std::optional<CellLook> look =
          isHidden ? std::nullopt
                   : LookOf(shape, _columnReads[column - first.x], _rowReads[row - first.y]);
      if (look && look->IsOpaque && cell == whole) isHidden = true;
      if (look && run.Cut && look->Flat == run.Cut->Flat) {
        run.Area = run.Area.Union(cell);
        run.Cut->IsOpaque &= look->IsOpaque;
      } else {
        AddRun(run);
        run = {&shape, cell, look};
      }
    }
    AddRun(run);
    std::swap(_rowAbove, _rowNow);
  }
  // Pieces of one kind stay together, so that a shape opens at most one batch for each.
  std::ranges::partition(std::span(_pieces).subspan(firstOfShape),
                         [](const Piece& piece) { return !piece.Cut->Flat; });
}

// The texels that a cell reads depend on its columns along one axis and on its row along the
// other, so each column and each row is surveyed once.
void FramePlanner::SurveyReads(const Shape& shape, const Rect& area) {
  _columnReads.clear();
  _rowReads.clear();
  const PixelSize first = FirstCell(area);
  const PixelSize end = EndCell(area);
  const Texture* page = shape.Style == Shading::Flat ? nullptr : shape.Page.get();
  // A shape of one colour reads no page.
  if (page == nullptr) {
    _columnReads.resize(end.x - first.x);
    _rowReads.resize(end.y - first.y);
    return;
  }
  const Rect target{{0, 0}, _list->Size};
  const Vec2 texels = page->Size();
  // The filter reaches a texel beyond the cell, or a pixel when a smaller mipmap is read.
  const auto reads = [&](const Rect& cell, int axis) {
    const Vec2 from = UvAt(shape, cell.Min) * texels;
    const Vec2 to = UvAt(shape, cell.Max) * texels;
    const Vec2 reach = glm::max(glm::abs(to - from) / cell.Size(), 1.0f);
    return Reads{(glm::min(from, to) - reach)[axis], (glm::max(from, to) + reach)[axis]};
  };
  for (int column = first.x; column < end.x; ++column) {
    _columnReads.push_back(
        reads(CellBox(column, first.y).Intersection(target).Intersection(area), 0));
  }
  for (int row = first.y; row < end.y; ++row) {
    _rowReads.push_back(reads(CellBox(first.x, row).Intersection(target).Intersection(area), 1));
  }
}

std::optional<FramePlanner::CellLook> FramePlanner::LookOf(const Shape& shape, const Reads& column,
                                                           const Reads& row) const {
  const Pixel tint = _list->Vertices[shape.FirstVertex].Tint;
  const bool hidesWhatItCovers = tint.A == Pixel::Full && shape.Mask == NoMask;
  if (shape.Style == Shading::Flat) {
    // A band's colours change from its top to its bottom.
    const Pixel other = _list->Vertices[shape.FirstVertex + 2].Tint;
    if (other != tint) return CellLook{hidesWhatItCovers && other.A == Pixel::Full, std::nullopt};
    return CellLook{hidesWhatItCovers, tint};
  }
  const Coverage* coverage = shape.Page->SurveyedCoverage();
  if (coverage == nullptr) return CellLook{};

  const Coverage::Patch patch =
      coverage->Between(PixelSize(Vec2(column.From, row.From)), PixelSize(Vec2(column.To, row.To)));
  if (patch.IsClear()) return std::nullopt;

  CellLook look{hidesWhatItCovers && patch.IsOpaque, std::nullopt};
  if (patch.Uniform) look.Flat = patch.Uniform->Premultiplied() * tint;
  return look;
}

// Tall rectangles are cheaper than strips, since blocks on a diagonal are shaded twice. A run
// grows the piece of the row above that it lies under, if that is of its look and its width.
void FramePlanner::AddRun(const Piece& run) {
  if (!run.Cut) return;
  while (_nextAbove < _rowAbove.size() &&
         _pieces[_rowAbove[_nextAbove]].Area.Min.x < run.Area.Min.x) {
    ++_nextAbove;
  }
  if (_nextAbove < _rowAbove.size()) {
    Piece& above = _pieces[_rowAbove[_nextAbove]];
    if (above.Area.Max.y == run.Area.Min.y && above.Area.Min.x == run.Area.Min.x &&
        above.Area.Max.x == run.Area.Max.x && above.Cut == run.Cut) {
      above.Area.Max.y = run.Area.Max.y;
      _rowNow.push_back(_rowAbove[_nextAbove]);
      return;
    }
  }
  _rowNow.push_back(_pieces.size());
  _pieces.push_back(run);
}

// A page that is drawn only small gets a miniature. A picture drawn small to be blurred or swayed
// draws smaller what the screen draws finer: it keeps to the miniatures there are, and reads any
// other page at the levels that its copy holds (`TextureStore::KeepToHeld`), so that the sheet does
// not grow, nor read those pages' files again, for one blurred picture behind a popup.
void FramePlanner::SurveyPages(bool isFiltered) {
  _finestLevels.clear();
  _miniatures.BeginSurvey();
  for (const Shape& shape : _list->Shapes) {
    if (!shape.Page) continue;
    int& finest = FinestLevelOf(shape.Page);
    finest = std::min(finest, shape.Level);
  }
  for (const auto& [page, finest] : _finestLevels) {
    if (finest < Miniatures::Level) continue;
    if (isFiltered) {
      _miniatures.Keep(*page);
    } else {
      _miniatures.Add(page);
    }
  }
}

int& FramePlanner::FinestLevelOf(const TexturePtr& page) {
  for (auto& [known, finest] : _finestLevels) {
    if (known == page) return finest;
  }
  return _finestLevels.emplace_back(page, CoarsestLevel).second;
}

void FramePlanner::Emit(const Piece& piece) {
  const Shape& shape = *piece.Source;
  BatchState state{shape.Page.get(), shape.Style, shape.Mask, std::nullopt};
  if (piece.Cut && piece.Cut->Flat) state = {nullptr, Shading::Flat, shape.Mask, std::nullopt};
  if (!piece.Cut && !shape.Clip.Encloses(shape.Bounds.Intersection({{0, 0}, _list->Size}))) {
    state.Scissor = shape.Clip;
  }
  std::optional<Vec2> white;
  if (state.Style == Shading::Flat && PixelsOf(piece) <= MostPixelsFromWhite) {
    if (const std::optional<BatchState> host = WhiteHostOf(state, piece.Area)) {
      state = *host;
      white = state.Page->SurveyedCoverage()->White();
    }
  }
  int pageFinest = state.Page && !white ? FinestLevelOf(shape.Page) : 0;
  int level = state.Page ? shape.Level : 0;
  const Miniatures::Place* miniature =
      state.Page && shape.Level >= Miniatures::Level ? _miniatures.Find(*state.Page) : nullptr;
  // The page holds the miniature's level too: a shape drawn small just after a large one of its
  // page, as particles of many sizes are, stays in their batch.
  if (miniature && _batchCount > 0 && _batches[_batchCount - 1].State == state) miniature = nullptr;
  if (miniature) {
    state.Page = miniature->Sheet.get();
    pageFinest = 0;
    level -= Miniatures::Level;
  }

  Batch& batch = BatchFor(state, piece.Area);
  batch.NeedsBlending |= piece.Cut ? !piece.Cut->IsOpaque : !IsOpaque(shape);
  // Read from one point, a shape is the same at any level.
  if (!white) {
    batch.PageFinest = pageFinest;
    // The level of a quad holds all over it. Of a mesh it was judged by one triangle, so the
    // finest level stays at hand.
    const LevelRange levels{shape.VertexCount == 4 ? level : pageFinest, level};
    batch.Levels = batch.Indices.empty()
                       ? levels
                       : LevelRange{std::min(batch.Levels.Finest, levels.Finest),
                                    std::max(batch.Levels.Coarsest, levels.Coarsest)};
  }
  _filledPixels += AreaOf(piece.Area);
  const std::uint32_t firstVertex = PlaceVertices(piece, miniature);
  if (white) {
    for (Vertex& vertex : std::span(_vertices).subspan(firstVertex)) vertex.Uv = *white;
  }
  // The driver clips all the triangles of a draw call one by one, and draws none of them as a
  // rectangle, if one of them reaches past the target: such shapes are drawn in calls of their own.
  const bool isClipped = !piece.Cut && !Rect{{0, 0}, _list->Size}.Encloses(shape.Bounds);
  if (isClipped != batch.EndsClipped && !batch.Indices.empty()) {
    batch.Breaks.push_back(batch.Indices.size());
  }
  batch.EndsClipped = isClipped;
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, shape.IndexCount);
  for (const std::uint16_t index : indices) batch.Indices.push_back(firstVertex + index);
  // Each shape takes a whole number of pairs of triangles, so that every quad's pair stays where
  // the driver looks for one.
  if (indices.size() % IndicesInPair != 0) {
    batch.Indices.insert(batch.Indices.end(), 3, firstVertex);
  }
}

std::uint32_t FramePlanner::PlaceVertices(const Piece& piece, const Miniatures::Place* miniature) {
  const Shape& shape = *piece.Source;
  const auto own = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  const std::size_t first = _vertices.size();
  if (piece.Cut) {
    const Rect uv{UvAt(shape, piece.Area.Min), UvAt(shape, piece.Area.Max)};
    auto corners = QuadVertices({}, piece.Area, uv, piece.Cut->Flat.value_or(own[0].Tint));
    if (own[0].Tint != own[2].Tint && !piece.Cut->Flat) {
      // A band's piece: the colours of its top and bottom are the band's there.
      const float span = own[2].Position.y - own[0].Position.y;
      for (Vertex& corner : corners) {
        const float share = std::clamp((corner.Position.y - own[0].Position.y) / span, 0.0f, 1.0f);
        corner.Tint = Mix(own[0].Tint, own[2].Tint, share);
      }
    }
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  } else {
    _vertices.insert(_vertices.end(), own.begin(), own.end());
  }
  if (miniature) {
    for (Vertex& vertex : std::span(_vertices).subspan(first)) {
      vertex.Uv = glm::mix(miniature->Uv.Min, miniature->Uv.Max, vertex.Uv);
    }
  }
  return static_cast<std::uint32_t>(first);
}

// A batch of the page that has a white spot, which a shape of one colour can join without changing
// the picture. None where a batch of its own kind comes first, since that serves as well.
std::optional<BatchState> FramePlanner::WhiteHostOf(const BatchState& flat,
                                                    const Rect& area) const {
  const auto overlaps = [&](const Rect& box) { return !box.Intersection(area).IsEmpty(); };
  for (const Batch& batch : std::span(_batches).first(_batchCount) | std::views::reverse |
                                std::views::take(MaxBatchesBack)) {
    const BatchState& state = batch.State;
    if (state == flat) return std::nullopt;
    const bool fits = state.Style == Shading::Textured && state.Mask == flat.Mask &&
                      state.Scissor == flat.Scissor;
    const Coverage* coverage = fits && state.Page ? state.Page->SurveyedCoverage() : nullptr;
    if (coverage && coverage->White()) return state;
    if (std::ranges::any_of(batch.Extent, overlaps)) return std::nullopt;
  }
  return std::nullopt;
}

// What a piece fills: a cut one its rectangle, a whole one its triangles.
float FramePlanner::PixelsOf(const Piece& piece) const {
  if (piece.Cut) return AreaOf(piece.Area);
  const Shape& shape = *piece.Source;
  const auto indices = std::span(_list->Indices).subspan(shape.FirstIndex, shape.IndexCount);
  const auto corner = [&](std::size_t i) {
    return _list->Vertices[shape.FirstVertex + indices[i]].Position;
  };
  float pixels = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    pixels += std::abs(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
  }
  return pixels;
}

Batch& FramePlanner::BatchFor(const BatchState& state, const Rect& area) {
  const auto overlaps = [&](const Rect& box) { return !box.Intersection(area).IsEmpty(); };
  for (Batch& batch : std::span(_batches).first(_batchCount) | std::views::reverse |
                          std::views::take(MaxBatchesBack)) {
    if (batch.State == state) {
      Extend(batch.Extent, area);
      return batch;
    }
    if (std::ranges::any_of(batch.Extent, overlaps)) break;
  }

  // Batches are kept between frames for the sake of their memory.
  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_batchCount++];
  batch.State = state;
  batch.NeedsBlending = false;
  batch.Levels = {};
  batch.Indices.clear();
  batch.Breaks.clear();
  batch.EndsClipped = false;
  batch.Extent.assign(1, area);
  return batch;
}

// A whole shape covers what is behind it when every corner is solid and so is its part of the page,
// as a sky of opaque bands is: blending it would only read pixels back to no effect.
bool FramePlanner::IsOpaque(const Shape& shape) const {
  if (shape.Mask != NoMask) return false;
  const auto own = std::span(_list->Vertices).subspan(shape.FirstVertex, shape.VertexCount);
  if (std::ranges::any_of(own, [](const Vertex& vertex) { return vertex.Tint.A != Pixel::Full; })) {
    return false;
  }
  if (shape.Style == Shading::Flat) return true;
  const Coverage* coverage =
      shape.Style == Shading::Textured ? shape.Page->SurveyedCoverage() : nullptr;
  if (coverage == nullptr) return false;
  Rect uv{own[0].Uv, own[0].Uv};
  for (const Vertex& vertex : own) uv = uv.Including(vertex.Uv);
  const Vec2 texels = shape.Page->Size();
  // As in a cut cell, the filter reaches a texel beyond.
  return coverage->Between(uv.Min * texels - 1.0f, uv.Max * texels + 1.0f).IsOpaque;
}

Vec2 FramePlanner::UvAt(const Shape& shape, Vec2 pixel) const {
  const Vertex& first = _list->Vertices[shape.FirstVertex];
  const Vertex& opposite = _list->Vertices[shape.FirstVertex + 2];
  const Vec2 share = (pixel - first.Position) / (opposite.Position - first.Position);
  return glm::mix(first.Uv, opposite.Uv, share);
}

}  // namespace engine
