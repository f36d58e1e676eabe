// What the player does in this frame: touches, keys, typed text and the wheel.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Positions are screen pixels, from the bottom left.
struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0, 0};
  // Since the previous frame.
  Vec2 Movement{0, 0};

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

// Escape is the back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End };

// A key, or else text in UTF-8.
struct Keystroke {
  std::optional<Key> Pressed;
  std::string Text;
};

// The mouse is finger 0.
class Input {
 public:
  // In the order in which the fingers went down. A lifted one is listed for one more frame.
  static std::span<const Touch> Touches();
  static bool AnyTouchBegan();
  // Where a finger or the mouse was last seen.
  static Vec2 PointerPosition();
  // In notches; y is positive away from the player.
  static Vec2 Wheel();

  static bool WasPressed(Key key);
  static std::span<const Keystroke> Keystrokes();
  // True while a text field is edited, so that a device can bring up its keyboard.
  static bool WantsText();
  static void SetWantsText(bool wantsText);
  // While it is off, a finger that comes down beside another is ignored.
  static void SetMultiTouch(bool isEnabled);

  // The window reports through the calls below, and so do tests. What they report shows from the
  // next frame on. A tap that is quicker than a frame is spread over two, and never lost.
  static void Press(Vec2 position, int fingerId = 0);
  static void Move(Vec2 position, int fingerId = 0);
  static void Release(int fingerId = 0);
  static void CancelTouches();
  static void TurnWheel(Vec2 notches);
  static void PressKey(Key key);
  static void Type(std::string_view text);
};

}  // namespace engine
