// Turns the first finger's touches into the local racer's press, drag and release.
#pragma once

#include "foundation/prelude.h"

namespace engine {
struct Touch;
}

namespace zubo {

class PlayerController;

class InputController final : public Component {
 public:
  // The sideways drag is the offset from the press, scaled down, and not the frame's movement.
  static constexpr bool UsePerFrameDeltaForX = false;
  static constexpr float StationaryDeltaFactor = 0.2f;
  // The factor by which the display renders below its native size, which scales a drag's height.
  // The resolution controller keeps it.
  static inline float VerticalDragScale = 1;

  // Positions are screen pixels. Any finger but 0 is ignored.
  void OnPointerDown(Vec2 pos, int pId);
  void OnPointerUp(Vec2 pos, int pId);
  void OnDrag(Vec2 delta, int pId);
  static bool IsPointerOverUIObject(Vec2 touchPos);

  Handle<zubo::PlayerController> PlayerController;
  bool TouchStarted = false;

 private:
  static constexpr float PixelDragThreshold = 20;

  void OnFrame() override;
  void OnHeld(const Touch& touch);

  bool _dragStarted = false;
  Vec2 _pressPosition{};
};

}  // namespace zubo
