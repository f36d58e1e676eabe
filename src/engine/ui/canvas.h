// Draws the widgets below it, and offers them to the pointer.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

// The outermost canvas covers the screen: 1080 high, as wide as the screen's shape makes it, with
// the origin at the centre. A camera that shows its layer draws it; a canvas on the default layer
// moves to that of the canvas above it, or to the UI's.
//
// A nested canvas with an order of its own is sorted among all canvases and escapes the clips above
// it. Disabling a canvas hides what is below it without deactivating anything. Drawables below a
// canvas, such as particles, are drawn among the widgets in tree order.
class Canvas : public Drawable {
 public:
  static constexpr float Height = 1080;

  static Vec2 Size();
  static Vec2 FromScreen(Vec2 pixel);
  static Vec2 ToScreen(Vec2 point);
  // The shown canvases that are sorted by themselves, from back to front: by the last camera that
  // draws them, then by their order.
  static std::vector<Canvas*> Sorted();
  // The same into a list that the caller keeps: the hit test of every step allocates nothing.
  static void Sorted(std::vector<Canvas*>& sorted);
  // Whether an object is drawn with its parent, and not hidden or sorted apart from it.
  static bool IsDrawnInPlace(const Object& object);

  // Its own order, or else that of the canvas above.
  int Order() const;
  void SetOrder(int order);
  // Goes back to being drawn in its place in the tree.
  void ClearOrder();
  bool HasOwnOrder() const { return _hasOwnOrder; }
  bool SortsItself() const;
  // Active and enabled, as are all the canvases above.
  bool IsOn() const;

  void Draw(Batcher& batcher) override;
  bool DrawsDescendants() const override { return true; }

 protected:
  void OnAttach() override;

 private:
  Canvas* Outer() const;
  void CoverScreen();

  bool _hasOwnOrder = false;
};

// Whether an object is active, and no disabled canvas or fully faded group hides it.
bool IsShown(const Object& object);

}  // namespace engine::ui
