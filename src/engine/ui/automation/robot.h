// Plays as a player does, through the input and the real hit test.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/input.h"
#include "engine/scene/object.h"

namespace engine::ui {

// What the robot was asked to do cannot be done; the message says why.
class RobotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Targets are named by the selectors of `FindVisible`, and points are on the canvas. Each action
// runs the frames that it takes.
class Robot {
 public:
  static constexpr float DragSeconds = 0.3f;

  explicit Robot(Action runFrame) : _runFrame(std::move(runFrame)) {}

  // Why a finger cannot operate the target now: it is hidden, covered or locked.
  static std::optional<std::string> Obstacle(std::string_view selector);
  // The first visible match.
  static Object& Locate(std::string_view selector);
  static Vec2 CenterOf(std::string_view selector);
  // The centre of the first match that a finger can operate.
  static Vec2 AimAt(std::string_view selector);
  // Every control on a canvas that a finger can operate now, in tree order.
  static std::vector<Object*> OperableControls();
  static Vec2 VisibleCenterOf(const Object& object);

  void Press(Vec2 point, int fingerId = 0);
  void Move(Vec2 point, int fingerId = 0);
  // Moves the pointer there from where it is, at an even speed.
  void Glide(Vec2 point, float seconds = DragSeconds);
  void Release(int fingerId = 0);

  void TapAt(Vec2 point);
  void Tap(std::string_view selector) { TapAt(AimAt(selector)); }
  // Comes to rest before it lets go.
  void Drag(Vec2 from, Vec2 to);
  // Lets go at full speed.
  void Flick(Vec2 from, Vec2 to, float seconds = 0.1f);
  void TurnWheel(Vec2 point, float notches);

  void PressKey(Key key);
  void Type(std::string_view text);

 private:
  Action _runFrame;
};

}  // namespace engine::ui
