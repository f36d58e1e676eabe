// Turns a list of shapes into the cheapest draw calls that give the same picture. Drawing in
// software costs by the pixel, so large quads are cut on a grid: their clear and hidden cells are
// dropped, and cells of one colour skip the texture. Shapes then join earlier batches of their kind
// wherever nothing between them overlaps. A page is known only once the driver's copy of it has
// been read, so in the frame that first shows it, it is drawn whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/miniatures.h"

namespace engine {

struct BatchState {
  Texture* Page = nullptr;
  Shading Style = Shading::Flat;
  int Mask = NoMask;
  // None when no shape of the batch crosses its clip.
  std::optional<Rect> Scissor;

  bool operator==(const BatchState&) const = default;
};

// The software driver draws an upright rectangle on its fast path when it is given as a pair of
// triangles that begins at a multiple of this many indices of a draw call.
inline constexpr std::size_t IndicesInPair = 6;

struct Batch {
  BatchState State;
  bool NeedsBlending = false;
  // Of its own shapes.
  LevelRange Levels;
  // The finest level of its page that the frame draws anywhere, which the driver keeps.
  int PageFinest = 0;
  // A whole number of pairs of triangles: a mesh with an odd count ends with an empty one.
  std::vector<std::uint32_t> Indices;
  // Where, in `Indices`, a draw call ends and another begins, in order.
  std::vector<std::size_t> Breaks;
  // Whether its last shape reaches past the target.
  bool EndsClipped = false;
  // A few boxes that hold all its shapes.
  std::vector<Rect> Extent;
};

class FramePlanner {
 public:
  // The plan points into the list's textures, and holds until the next call. A picture that is
  // filtered afterwards makes no new miniatures: see `SurveyPages`.
  void Plan(const DrawList& list, bool isFiltered = false);

  std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  // The summed areas of what is drawn, in pixels, counting each shape as its bounds.
  double FilledPixels() const { return _filledPixels; }
  // Whether the plan's opaque pieces leave nothing of the target to show through.
  bool HidesAll() const;
  // A box that holds what they leave, none if they leave nothing.
  std::optional<Rect> ShowsThrough() const;
  // As a drawn frame begins, before any list is planned.
  void BeginFrame() { _miniatures.BeginFrame(); }
  // For a picture that a popup's snapshot hides (`Miniatures::LetGo`).
  void LetMiniaturesGo() { _miniatures.LetGo(); }
  // For a screen that shows for the first time over all that came before
  // (`Miniatures::LetScreenGo`).
  void LetScreensMiniaturesGo() { _miniatures.LetScreenGo(); }
  bool HasMiniature(const Texture& page) const { return _miniatures.Find(page) != nullptr; }

 private:
  struct CellLook {
    bool IsOpaque = false;
    // The colour of a cell that needs no texture.
    std::optional<Pixel> Flat;

    bool operator==(const CellLook&) const = default;
  };

  // A shape that is drawn whole, or a rectangle cut from an upright one.
  struct Piece {
    const Shape* Source = nullptr;
    Rect Area;
    std::optional<CellLook> Cut;
  };

  // The texels that a column or a row of a shape's cells reads, on one axis of its page, with the
  // filter's reach.
  struct Reads {
    float From = 0;
    float To = 0;
  };

  bool IsHidden(const Rect& area) const;
  void HideCellsUnder(const Shape& shape);
  void CutUp(const Shape& shape, const Rect& area);
  void SurveyReads(const Shape& shape, const Rect& area);
  std::optional<CellLook> LookOf(const Shape& shape, const Reads& column, const Reads& row) const;
  void AddRun(const Piece& run);
  void SurveyPages(bool isFiltered);
  int& FinestLevelOf(const TexturePtr& page);
  bool IsOpaque(const Shape& shape) const;
  std::optional<BatchState> WhiteHostOf(const BatchState& flat, const Rect& area) const;
  float PixelsOf(const Piece& piece) const;
  void Emit(const Piece& piece);
  std::uint32_t PlaceVertices(const Piece& piece, const Miniatures::Place* miniature);
  Batch& BatchFor(const BatchState& state, const Rect& area);
  Vec2 UvAt(const Shape& shape, Vec2 pixel) const;

  const DrawList* _list = nullptr;
  int _columns = 0;
  std::vector<bool> _hiddenCells;
  std::vector<Piece> _pieces;
  // Of the shape being cut up: what its columns and rows of cells read, and its pieces that end
  // at the row before, from the left, and at the row that is being cut.
  std::vector<Reads> _columnReads;
  std::vector<Reads> _rowReads;
  std::vector<std::size_t> _rowAbove;
  std::vector<std::size_t> _rowNow;
  std::size_t _nextAbove = 0;
  std::vector<std::pair<TexturePtr, int>> _finestLevels;
  Miniatures _miniatures;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::size_t _batchCount = 0;
  double _filledPixels = 0;
};

}  // namespace engine
