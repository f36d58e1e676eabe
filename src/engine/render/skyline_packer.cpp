#include "engine/render/skyline_packer.h"

#include <algorithm>
#include <tuple>

namespace engine {

SkylinePacker::SkylinePacker(PixelSize room, int step)
    : _room(room), _step(step), _outline{{0, room.x, 0}} {}

// A rectangle goes against the outline at the left of one of its spans. Of those places, it takes
// the one that leaves the texture least wide and tall together, and then the one that reaches
// least far down, then the leftmost: rather than fill a row before the next, as shelves do, which
// leaves a wide texture with a ragged bottom when the rectangles differ in height.
std::optional<PixelSize> SkylinePacker::Reserve(PixelSize size) {
  const auto steps = [&](int texels) { return (texels + _step - 1) / _step; };
  std::optional<PixelSize> best;
  std::tuple<int, int, int> bestCost;
  for (const Span& span : _outline) {
    if (span.X + size.x > _room.x) break;
    const PixelSize corner{span.X, BottomUnder(span.X, size.x)};
    if (corner.y + size.y > _room.y) continue;
    const PixelSize extent = glm::max(_extent, corner + size);
    const std::tuple cost{steps(extent.x) + steps(extent.y), corner.y + size.y, corner.x};
    if (!best || cost < bestCost) {
      best = corner;
      bestCost = cost;
    }
  }
  if (best) Take(*best, size);
  return best;
}

int SkylinePacker::BottomUnder(int x, int width) const {
  int bottom = 0;
  for (const Span& span : _outline) {
    if (span.X >= x + width) break;
    if (span.X + span.Width > x) bottom = std::max(bottom, span.Bottom);
  }
  return bottom;
}

void SkylinePacker::Take(PixelSize corner, PixelSize size) {
  const int end = corner.x + size.x;
  std::vector<Span> outline;
  outline.reserve(_outline.size() + 2);
  for (const Span& span : _outline) {
    if (span.X < corner.x)
      outline.push_back({span.X, std::min(span.Width, corner.x - span.X), span.Bottom});
  }
  outline.push_back({corner.x, size.x, corner.y + size.y});
  for (const Span& span : _outline) {
    const int spanEnd = span.X + span.Width;
    if (spanEnd > end)
      outline.push_back({std::max(span.X, end), spanEnd - std::max(span.X, end), span.Bottom});
  }
  _outline = std::move(outline);
  _extent = glm::max(_extent, corner + size);
}

}  // namespace engine
