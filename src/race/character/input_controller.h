// Turns the first finger's touches into the local racer's press, drag and release.
//
// The finger is read after each physics step, and what it did acts from the next step on, so that
// a race goes the same way at any frame rate: a frame may run two steps, or none.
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

  void OnEnable() override;
  void OnFrame() override;
  Routine ReadEachStep();
  void ReadFinger();
  void OnHeld(const Touch& touch);

  bool _dragStarted = false;
  // Whether the racer has been told of the finger that is down now.
  bool _isDown = false;
  // A touch that began and ended between two steps still throws the rope.
  bool _hasUnreadTap = false;
  int64_t _lastReadFrame = -1;
  Vec2 _pressPosition{};
  // Where the finger was at the last step: a drag climbs by the movement since then.
  Vec2 _readPosition{};
};

}  // namespace zubo
