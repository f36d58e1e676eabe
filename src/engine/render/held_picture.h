// Draws drawables that neither move nor change from pictures of them, made in squares of the
// target's pixels as they come into view: a shape of many triangles then costs the software driver
// what an upright picture does.
#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// The squares lie on a grid of whole target pixels from the world's origin, and are drawn from
// their pictures only by a camera whose view lies on that grid too (`Camera::SnapsToPixels`) at the
// scale they were made at, or on the grid of the target that its picture is stretched to
// (`Batcher::ShownSize`); any other batcher is given the held drawables' own shapes. A square is
// made as it comes into view, or within half a square ahead of a view that moves towards it, and
// let go once it is more than half a square from every view that draws it. None is made for a
// camera that another hid in the frame before (`Batcher::WasShown`). A square's picture holds only
// the part of it that what is held reaches into: a rock's edge may cross a corner alone.
class HeldPicture final : public Drawable {
 public:
  // The side of a square, in target pixels: three of the software driver's tiles of 64, and no
  // power of two, so that the driver reads the squares with the programs that it built for most
  // pages, whose sides are none either. Fewer, larger squares hold less than smaller ones do with
  // their narrower edge round the view: the first stage held 1.2 MiB less than with squares of 128.
  static constexpr int SquarePixels = 192;
  static_assert(!std::has_single_bit(static_cast<unsigned>(SquarePixels)));

  // From now on the cameras leave the drawable to this picture while it is active and enabled. The
  // drawable must stay where it is and look as it does, and have bounds: they tell which squares
  // show it. The picture draws what it holds in the cameras' order, at its own place in that order.
  void Hold(Drawable& drawable);

  void Draw(Batcher& batcher) override;
  std::optional<Rect> Bounds() const override { return _bounds; }

  // How many squares have a picture now, and how many texels those hold.
  int PicturesHeld() const;
  std::int64_t TexelsHeld() const;

 protected:
  void OnDisable() override;

 private:
  using Place = std::pair<int, int>;

  struct Square {
    bool IsMade = false;
    // None where nothing held is drawn.
    std::optional<Sprite> Picture;
    // Of the world, what the picture covers.
    Rect Area;
    std::int64_t LastFrame = 0;
  };

  // Making a square's picture waits for the driver: the rest wait for later frames, in which the
  // held drawables' own shapes are drawn until every square in view is ready.
  static constexpr int MostMadeAFrame = 4;

  static float SideOf(float pixel);
  // Of a square's pixels, whole ones, what the shapes drawn into it reach: sides that are powers of
  // two are widened, as the squares' own are none. Empty if they reach none.
  static std::pair<PixelSize, PixelSize> DrawnPart(const DrawList& shapes);
  // Those that overlap both the region and what is held, with their areas.
  template <class Visit>
  void ForEachSquare(const Rect& region, Visit&& visit) const;
  void DrawShapes(Batcher& batcher) const;
  Square Make(const Rect& area, std::int64_t frame);
  void OnAfterFrame() override;

  std::vector<Handle<Drawable>> _held;
  std::optional<Rect> _bounds;
  // Of the squares that there are.
  float _pixel = 0;
  // The last that lay on the grid.
  std::optional<Rect> _lastView;
  std::map<Place, Square> _squares;
  Batcher _maker;
};

}  // namespace engine
