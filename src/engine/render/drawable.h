// The base of every component that cameras draw.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Batcher;
class HeldPicture;

// Drawn while enabled and active, by each camera whose culling mask has the object's layer:
// lower sorting layers first, then lower orders, then in the order of creation.
// A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class Drawable : public Component {
 public:
  Drawable();

  int SortingLayer = 0;
  int SortingOrder = 0;
  Color Tint{1, 1, 1, 1};

  virtual void Draw(Batcher& batcher) = 0;
  // The world area that `Draw` stays within, if that is cheap to tell.
  virtual std::optional<Rect> Bounds() const { return std::nullopt; }
  // True for a canvas: cameras then leave the drawables on objects below it for it to draw, but
  // for other canvases.
  virtual bool DrawsDescendants() const { return false; }

  // Draws, in order, every drawable that the batcher's view and culling mask show.
  static void DrawAll(Batcher& batcher);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class HeldPicture;

  static bool IsShown(const Drawable& drawable, const Batcher& batcher);
  // Whether it comes before another in the cameras' order.
  bool IsDrawnBefore(const Drawable& other) const;

  std::uint64_t _serial;
  // While it is active and enabled, the cameras leave this drawable to it.
  Handle<HeldPicture> _holder;
  // Its place in the list of enabled drawables.
  std::size_t _slot = 0;
};

}  // namespace engine
