/*
 * Cleans an outline, rejects one that crosses itself, and turns the rest counter-clockwise, since
 * the later steps read a left turn as convex. An outline that is already convex and small enough
 * is returned whole. Otherwise ears are cut off as triangles, and triangles that share an edge are
 * merged again as long as the result stays convex and within `MaxConvexVertices`. Corners are
 * copied and never recomputed, which lets shared edges be found by exact comparison.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr float WeldDistance = 0.005f;
// Compared with a cross product, so it limits twice the area of the corner's triangle and not an
// angle.
constexpr float StraightTurn = 1e-6f;

// Positive where the path a, b, c bends to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

Vec2 Before(const Outline& outline, size_t index) {
  // The size is added before 1 is taken away because an unsigned index of 0 would wrap round.
  return outline[(index + outline.size() - 1) % outline.size()];
}

Vec2 After(const Outline& outline, size_t index) { return outline[(index + 1) % outline.size()]; }

float TurnAt(const Outline& outline, size_t index) {
  return Turn(Before(outline, index), outline[index], After(outline, index));
}

void DropNeedlessCorners(Outline& outline) {
  for (size_t index = 0; outline.size() >= 3 && index < outline.size();) {
    if (Distance(outline[index], After(outline, index)) < WeldDistance ||
        std::abs(TurnAt(outline, index)) < StraightTurn) {
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(index));
      // Removing a corner changes the turn at its neighbours, which may already have passed, so
      // the search starts again.
      index = 0;
    } else {
      ++index;
    }
  }
}

bool CrossesItself(const Outline& outline) {
  for (size_t first = 0; first < outline.size(); ++first) {
    // The next edge shares a corner with this one and is skipped. The last and first edges also
    // share one, but there a turn is 0 and the strict comparison fails.
    for (size_t second = first + 2; second < outline.size(); ++second) {
      const Vec2 a = outline[first];
      const Vec2 b = After(outline, first);
      const Vec2 c = outline[second];
      const Vec2 d = After(outline, second);
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

bool IsEar(const Outline& outline, size_t index) {
  const Vec2 a = Before(outline, index);
  const Vec2 b = outline[index];
  const Vec2 c = After(outline, index);
  const auto liesInside = [&](Vec2 point) {
    // Corners at the same place as a, b or c are not counted as inside, while others that lie
    // exactly on an edge are and block the ear.
    return point != a && point != b && point != c && Turn(a, b, point) >= 0 &&
           Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
  };
  return Turn(a, b, c) > 0 && std::ranges::none_of(outline, liesInside);
}

// Cutting the ear with the shortest base first avoids slivers.
std::optional<size_t> BestEar(const Outline& outline) {
  std::optional<size_t> best;
  float shortestBase = 0;
  for (size_t index = 0; index < outline.size(); ++index) {
    const float base = Distance(Before(outline, index), After(outline, index));
    if ((!best || base < shortestBase) && IsEar(outline, index)) {
      best = index;
      shortestBase = base;
    }
  }
  return best;
}

std::vector<Outline> Triangulate(Outline outline) {
  std::vector<Outline> triangles;
  // Each cut removes one corner, so five corners can give three triangles. With two left the turn
  // is 0, no ear is found and the loop ends.
  while (const std::optional<size_t> ear = BestEar(outline)) {
    triangles.push_back({Before(outline, *ear), outline[*ear], After(outline, *ear)});
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(*ear));
  }
  return triangles;
}

bool FitsOnePiece(const Outline& outline) {
  for (size_t index = 0; index < outline.size(); ++index) {
    if (TurnAt(outline, index) < 0) return false;
  }
  return outline.size() <= MaxConvexVertices;
}

// The outline around two pieces that share an edge.
std::optional<Outline> Join(const Outline& first, const Outline& second) {
  for (size_t i = 0; i < first.size(); ++i) {
    for (size_t j = 0; j < second.size(); ++j) {
      // Both pieces run counter-clockwise, so they pass along a shared edge in opposite
      // directions. Pieces A B C and C B D share B to C and join into C A B D.
      if (first[i] != After(second, j) || After(first, i) != second[j]) continue;
      Outline joined;
      for (size_t k = 1; k < first.size(); ++k) joined.push_back(After(first, i + k - 1));
      for (size_t k = 1; k < second.size(); ++k) joined.push_back(After(second, j + k - 1));
      return joined;
    }
  }
  return std::nullopt;
}

// Every seam between pieces is an edge that a sliding body can catch on, so have few.
void MergePieces(std::vector<Outline>& pieces) {
  for (size_t first = 0; first < pieces.size(); ++first) {
    for (size_t second = first + 1; second < pieces.size(); ++second) {
      std::optional<Outline> joined = Join(pieces[first], pieces[second]);
      if (!joined || !FitsOnePiece(*joined)) continue;
      pieces[first] = std::move(*joined);
      pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(second));
      // The loop's increment then resumes right after `first`: the grown piece may now fit with
      // pieces that it was refused before.
      second = first;
    }
  }
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  float twiceArea = 0;
  for (size_t index = 2; index < outline.size(); ++index) {
    // Each turn is twice the signed area of one triangle in a fan around the first corner. A unit
    // square adds 1 and 1, and half of that is 1. Fewer than three corners give 0.
    twiceArea += Turn(outline[0], outline[index - 1], outline[index]);
  }
  return twiceArea / 2;
}

std::vector<std::vector<Vec2>> SplitIntoConvex(std::span<const Vec2> outline) {
  Outline corners(outline.begin(), outline.end());
  DropNeedlessCorners(corners);
  if (corners.size() < 3 || CrossesItself(corners)) return {};
  if (SignedArea(corners) < 0) std::ranges::reverse(corners);
  if (FitsOnePiece(corners)) return {corners};
  std::vector<Outline> pieces = Triangulate(std::move(corners));
  MergePieces(pieces);
  return pieces;
}

}  // namespace engine
