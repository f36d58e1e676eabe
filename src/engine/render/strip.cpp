/*
 * Cuts a band along a path into quadrilaterals, each within one repeat of the picture, and joins
 * them at the corners by shared mitres.
 */
#include "engine/render/strip.h"

namespace engine {
namespace {

// Sharper corners are cut short, or their points would run off without limit.
constexpr float LongestMitre = 2;
constexpr float ShortestPiece = 1e-4f;

}  // namespace

// The path needs at least one point. When closed, the ends look past their shared point: in A B C
// A, both have C before and B after.
Vec2 MitreAt(std::span<const Vec2> path, std::size_t index) {
  const std::size_t last = path.size() - 1;
  const bool isClosed = last > 1 && path.front() == path.back();
  const std::size_t before = index > 0 ? index - 1 : isClosed ? last - 1 : 0;
  const std::size_t after = index < last ? index + 1 : isClosed ? 1 : last;
  const Vec2 in = Normalized(path[index] - path[before]);
  const Vec2 out = Normalized(path[after] - path[index]);
  const Vec2 along = Normalized(in + out);
  // The floor of 0.5 limits the result to a length of 2; a right angle needs about 1.41.
  const float cosine = std::max({Dot(along, in), Dot(along, out), 1 / LongestMitre});
  return Perpendicular(along) / cosine;
}

void AppendStrip(std::span<const Vec2> path, const StripShape& shape,
                 std::vector<StripPiece>& pieces) {
  if (!(shape.RepeatLength > 0)) return;
  float u = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float repeats = Distance(path[i - 1], path[i]) / shape.RepeatLength;
    const Vec2 firstSide = MitreAt(path, i - 1);
    const Vec2 lastSide = MitreAt(path, i);
    const auto corner = [&](float done, float atU, bool isTop) {
      const Vec2 side = Lerp(firstSide, lastSide, done / repeats);
      const Vec2 point = Lerp(path[i - 1], path[i], done / repeats);
      return MeshVertex{point + side * (isTop ? shape.Left : -shape.Right), {atU, isTop ? 1 : 0}};
    };
    // Counted in repeats, with `u` carried over to the next segment: 1.5 repeats give 0 to 1, then
    // 0 to 0.5, and the next starts at 0.5. A segment without length adds nothing, and so never
    // divides by zero.
    for (float done = 0; repeats - done > ShortestPiece;) {
      const float step = std::min(repeats - done, 1 - u);
      pieces.push_back({corner(done, u, false), corner(done + step, u + step, false),
                        corner(done + step, u + step, true), corner(done, u, true)});
      done += step;
      u = u + step < 1 - ShortestPiece ? u + step : 0;
    }
  }
}

}  // namespace engine
