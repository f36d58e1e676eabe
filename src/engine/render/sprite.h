// A named picture in an atlas, or a whole texture. Cheap to copy; needs no display.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

inline constexpr float PixelsPerUnit = 100;

// The rims of a nine-slice sprite, which keep their size while the middle stretches.
struct SliceBorder {
  float Left = 0;
  float Bottom = 0;
  float Right = 0;
  float Top = 0;

  bool operator==(const SliceBorder&) const = default;
};

inline constexpr Rect WholeFrame{{0, 0}, {1, 1}};

struct SpriteData {
  std::string Name;
  TexturePtr Page;
  // Of the part of the frame that the page holds.
  Vec2 UvBottomLeft{0, 1};
  Vec2 UvTopRight{1, 0};
  // Of the whole frame, in canvas pixels.
  Vec2 Size{0, 0};
  // What the page holds of the frame (from its bottom left, 0 to 1): the clear margins around a
  // picture may be cut away, and the rest of the frame then draws nothing.
  Rect Content = WholeFrame;
  Vec2 Pivot{0.5f, 0.5f};
  SliceBorder Border;
  bool IsOpaque = false;
  // Other atlases hold the same picture.
  bool HasCopies = false;
};

class Sprite {
 public:
  // No picture: tests false and draws nothing.
  Sprite() = default;
  explicit Sprite(SpriteData data);

  // By its path under content/art. A missing one is reported as a fault and comes back empty.
  static Sprite Named(std::string_view name);
  static bool Exists(std::string_view name);
  // In alphabetical order.
  static std::vector<std::string> NamesStartingWith(std::string_view prefix);
  // One canvas pixel for each texel; empty for a null texture.
  static Sprite FromTexture(TexturePtr texture);
  // Plain white, for areas of one colour. It has no page, and is the cheapest to draw.
  static Sprite White();
  // A white disc that fades towards its rim, for glows and particles.
  static Sprite SoftDot();

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return Data().Name; }
  // In canvas pixels, as is the border.
  Vec2 Size() const { return Data().Size; }
  Vec2 WorldSize() const { return Size() / PixelsPerUnit; }
  // From the bottom left, 0 to 1.
  Vec2 Pivot() const { return Data().Pivot; }
  const SliceBorder& Border() const { return Data().Border; }
  bool HasBorder() const { return Border() != SliceBorder{}; }
  bool IsOpaque() const { return Data().IsOpaque; }
  const Rect& Content() const { return Data().Content; }
  bool IsTrimmed() const { return Content() != WholeFrame; }
  const TexturePtr& Page() const { return Data().Page; }
  // The same picture on that page where an atlas holds a copy there, or else this one. A shape
  // drawn from the page of the one before it joins its draw call.
  Sprite OnPage(const Texture* page) const;

  // The area that the sprite covers at `size`, with its pivot at the origin.
  Rect AreaAroundPivot(Vec2 size) const;
  // Where a point of the sprite's frame (from the bottom left, 0 to 1) lies on its page. Outside
  // the content of a trimmed sprite, that is a neighbour's place.
  Vec2 PageUv(Vec2 point) const;

  // Everything known of it; empty data for no picture.
  const SpriteData& Data() const;

 private:
  std::shared_ptr<const SpriteData> _data;
};

}  // namespace engine
