// The base of every component that cameras draw.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Batcher;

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
  std::uint64_t _serial;
  // Its place in the list of enabled drawables.
  std::size_t _slot = 0;
};

}  // namespace engine
