/*
 * Caches what a group of drawables draws as square textures on a fixed grid, and draws those in
 * place of the shapes. Held drawables stay sorted in drawing order. Each draw makes a limited
 * number of missing squares, those in view first, and falls back to the shapes themselves until
 * every square in view is made. Squares are keyed by grid place, so they are valid for one pixel
 * size and one set of drawables, and a change of either drops them all. After each frame, squares
 * that no view came near lately are let go.
 */
#include "engine/render/held_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
void HeldPicture::Hold(Drawable& drawable) {
  const std::optional<Rect> bounds = drawable.Bounds();
  if (!bounds) {
    ReportFault("{} has no bounds, and is left to the cameras", drawable.Host().Path());
    return;
  }
  drawable._holder = this;
  // Drawables of equal order keep the order in which they were held, and a handle whose drawable
  // is gone counts as later than the new one.
  const auto place = std::upper_bound(_held.begin(), _held.end(), &drawable,
                                      [](const Drawable* first, const Handle<Drawable>& second) {
                                        return !second || first->IsDrawnBefore(*second);
                                      });
  _held.insert(place, Handle<Drawable>(drawable));
  _bounds = _bounds ? _bounds->Union(*bounds) : *bounds;
  // Squares already made lack the new drawable.
  _squares.clear();
}

void HeldPicture::Draw(Batcher& batcher) {
  if (!_bounds) return;
  const std::optional<float> pixel = batcher.PixelOnGrid();
  // Behind a cover, a camera's squares would be made for nothing, and hold their pages beside
  // those of the screen that hides it.
  if (!pixel || !batcher.WasShown()) {
    DrawShapes(batcher);
    return;
  }
  // The side of a square follows from the pixel size, so at another size the same place would
  // stand for another area.
  if (std::abs(*pixel - _pixel) > _pixel * 1e-4f) {
    _squares.clear();
    _pixel = *pixel;
  }

  const Rect view = batcher.View();
  const Vec2 margin(SideOf(_pixel) / 2);
  // Ahead of the view, on the sides it moves towards.
  const Vec2 moved = view.Min - std::exchange(_lastView, view).value_or(view).Min;
  // A side gains its margin of half a square only when the view moved at least half a pixel that
  // way. On the first draw the movement is zero, so nothing is added.
  const Rect ahead{view.Min - glm::step(moved, -Vec2(0.5f * _pixel)) * margin,
                   view.Max + glm::step(Vec2(0.5f * _pixel), moved) * margin};
  const std::int64_t frame = Time::FrameCount();
  int budget = MostMadeAFrame;
  bool isReady = true;
  // Those in view first, then those about to come into it.
  ForEachSquare(view, [&](Place place, const Rect& area) {
    Square& square = _squares[place];
    if (!square.IsMade && budget > 0) {
      square = Make(area, frame);
      --budget;
    }
    isReady &= square.IsMade;
  });
  ForEachSquare(ahead, [&](Place place, const Rect& area) {
    Square& square = _squares[place];
    if (!square.IsMade && budget-- > 0) square = Make(area, frame);
  });
  // Kept on all sides, so that a view that turns back finds its squares. The lookup adds no
  // entries for places not yet visited.
  ForEachSquare(view.Expanded(margin), [&](Place place, const Rect&) {
    const auto kept = _squares.find(place);
    if (kept != _squares.end()) kept->second.LastFrame = frame;
  });

  // All or nothing: one missing square in view sends the whole view to the shapes, so no shape is
  // drawn both ways.
  if (!isReady) {
    DrawShapes(batcher);
    return;
  }
  ForEachSquare(view, [&](Place place, const Rect&) {
    if (const Square& square = _squares[place]; square.Picture) {
      batcher.Quad(*square.Picture, {}, square.Area);
    }
  });
}

// Those that no view came near in this frame or the last. Another camera may show other squares in
// the same frame.
void HeldPicture::OnAfterFrame() {
  // In frame 10, a square last near a view in frame 9 stays, and one from frame 8 goes.
  const std::int64_t frame = Time::FrameCount();
  std::erase_if(_squares, [&](const auto& entry) { return entry.second.LastFrame < frame - 1; });
}

std::int64_t HeldPicture::TexelsHeld() const {
  std::int64_t texels = 0;
  for (const auto& [place, square] : _squares) {
    if (!square.Picture) continue;
    const TexturePtr& page = square.Picture->Page();
    texels += std::int64_t{page->Width()} * page->Height();
  }
  return texels;
}

void HeldPicture::OnDisable() {
  _squares.clear();
  Drawable::OnDisable();
}

int HeldPicture::PicturesHeld() const {
  return static_cast<int>(std::ranges::count_if(
      _squares, [](const auto& entry) { return entry.second.Picture.has_value(); }));
}

void HeldPicture::DrawShapes(Batcher& batcher) const {
  const Rect view = batcher.View();
  for (const Handle<Drawable>& held : _held) {
    Drawable* drawable = held.Get();
    if (!drawable || !drawable->IsActiveAndEnabled()) continue;
    if (const std::optional<Rect> bounds = drawable->Bounds(); bounds && !batcher.Shows(*bounds)) {
      continue;
    }
    Guarded([&] { drawable->Draw(batcher); });
    // A drawable may leave another view set, which would misplace those after it.
    if (batcher.View() != view) batcher.SetView(view);
  }
}

float HeldPicture::SideOf(float pixel) { return static_cast<float>(SquarePixels) * pixel; }

// Places count from the origin, not from the view, so a square keeps its place as the view moves.
// With a side of 10, a region from 5 to 20 visits 0 and 1: one that ends on a border does not take
// in the next square. Needs `_bounds` to be set.
template <class Visit>
void HeldPicture::ForEachSquare(const Rect& region, Visit&& visit) const {
  const float side = SideOf(_pixel);
  const Vec2i first = glm::floor(region.Min / side);
  const Vec2i last = glm::ceil(region.Max / side) - 1.0f;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Rect area = Rect::FromCorner(Vec2(x, y) * side, Vec2(side));
      if (_bounds->Overlaps(area)) visit(Place{x, y}, area);
    }
  }
}

std::pair<PixelSize, PixelSize> HeldPicture::DrawnPart(const DrawList& shapes) {
  const Rect square{{0, 0}, Vec2(SquarePixels)};
  std::optional<Rect> reached;
  for (const Shape& shape : shapes.Shapes) {
    const Rect part = shape.Bounds.Intersection(shape.Clip).Intersection(square);
    if (!part.IsEmpty()) reached = reached ? reached->Union(part) : part;
  }
  if (!reached) return {};
  // With a clear texel round what is drawn, as a whole square has beyond it: a picture drawn
  // smaller, as a swayed view is, blends its edge with that, and not with the edge itself.
  const Rect kept = reached->Expanded(Vec2(1)).Intersection(square);
  // Rounded outwards, so that partly covered texels are kept.
  PixelSize first = glm::floor(kept.Min);
  PixelSize last = glm::ceil(kept.Max);
  for (int axis = 0; axis < 2; ++axis) {
    // Neither side may be a power of two. Content from 10 to 72 is kept from 9 to 73, which is 64,
    // so it grows to 74 and 65. At the square's far edge it grows at the near end instead.
    while (std::has_single_bit(static_cast<unsigned>(last[axis] - first[axis]))) {
      if (last[axis] < SquarePixels) {
        ++last[axis];
      } else {
        --first[axis];
      }
    }
  }
  return {first, last - first};
}

HeldPicture::Square HeldPicture::Make(const Rect& area, std::int64_t frame) {
  _maker.Begin(area, {SquarePixels, SquarePixels});
  DrawShapes(_maker);
  const auto [corner, size] = DrawnPart(_maker.List());
  // An empty square still counts as made, so it is not tried again and does not hold back the
  // others.
  if (size.x <= 0 || size.y <= 0) return {.IsMade = true, .LastFrame = frame};
  TexturePtr picture = Texture::RenderTarget(size);
  Renderer::DrawShapesInto(*picture, _maker.List(), corner);
  // The trimmed part goes back to its place in the view's units: at a pixel of 0.5, a corner at 9
  // starts 4.5 from the square's own.
  return {.IsMade = true,
          .Picture = Sprite::FromTexture(std::move(picture)),
          .Area = Rect::FromCorner(area.Min + Vec2(corner) * _pixel, Vec2(size) * _pixel),
          .LastFrame = frame};
}

}  // namespace engine
