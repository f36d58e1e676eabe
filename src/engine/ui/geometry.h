// The small values in which screens are laid out. Lengths are canvas units, and y is up.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine::ui {

enum class Axis { X, Y };
enum class Edge { Left, Top, Right, Bottom };

inline constexpr std::array Axes{Axis::X, Axis::Y};

// The index of an axis in a vector.
constexpr int Along(Axis axis) { return static_cast<int>(axis); }

// In place of a width or a height: as large as the text, the picture or the laid-out children.
inline constexpr float Fit = -Infinity;

// Points of a rectangle, for anchors, pivots and alignment.
struct Anchor {
  static constexpr Vec2 TopLeft{0, 1};
  static constexpr Vec2 Top{0.5f, 1};
  static constexpr Vec2 TopRight{1, 1};
  static constexpr Vec2 Left{0, 0.5f};
  static constexpr Vec2 Center{0.5f, 0.5f};
  static constexpr Vec2 Right{1, 0.5f};
  static constexpr Vec2 BottomLeft{0, 0};
  static constexpr Vec2 Bottom{0.5f, 0};
  static constexpr Vec2 BottomRight{1, 0};
};

// Distances inwards from the edges of a rectangle.
struct Insets {
  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}

  Vec2 BottomLeft() const { return {Left, Bottom}; }
  Vec2 Total() const { return {Left + Right, Top + Bottom}; }

  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

}  // namespace engine::ui
