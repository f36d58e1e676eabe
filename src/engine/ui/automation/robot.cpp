/*
 * Plays the user: it picks a point on a visible object and feeds pointer and key input to the
 * game. Selectors are resolved by `FindVisible`, and `ObstacleAt` then asks the pointer system
 * whether a press at that point would reach the object. Each basic action queues its input and
 * runs a frame, and taps, drags and flicks are built from these, so their parts fall in successive
 * frames. A selector that can't be used makes `Locate` and `AimAt` throw a `RobotError` with the
 * reason.
 */
#include "engine/ui/automation/robot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/automation/inspection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

// Long enough for a scroll view to forget the finger's speed.
constexpr float RestSeconds = 0.4f;

// Aims at the middle of what can be seen, not of the box: if only 0 to 40 of a width of 100 is
// left, x is 20.
Vec2 VisibleCenter(const Object& object) {
  const std::optional<Rect> area = VisibleArea(object);
  return area && !area->IsEmpty() ? area->Center() : object.Position();
}

// Returns nothing if a press would reach the target, or else the reason why not. A hit on
// something inside the target counts as reaching it.
std::optional<std::string> ObstacleAt(const Object& target) {
  const Object* hit = Pointer::Hit(VisibleCenter(target));
  // A label or an icon stands for the control or the view that it is part of.
  const bool isPart = hit && target.IsWithin(*hit) && !hit->Find<Blocker>();
  if (!hit || (!hit->IsWithin(target) && !isPart)) {
    // A hit on a blocker around the target means that the target let the pointer through. It isn't
    // covered by something else.
    const bool isBehind = !hit || target.IsWithin(*hit);
    return isBehind ? fmt::format("{} takes no pointer", target.Path())
                    : fmt::format("{} is covered by {}", target.Path(), hit->Path());
  }
  // Both are checked because they can differ: a label inside a locked button is hit as the button.
  for (const Object* object : {hit, &target}) {
    const Control* control = object->Find<Control>();
    if (control && !(control->IsEnabled() && control->IsInteractable())) {
      return fmt::format("{} is locked", object->Path());
    }
  }
  return std::nullopt;
}

const Object* FirstOperable(const std::vector<Object*>& matches) {
  const auto found = std::ranges::find_if(matches, [](Object* it) { return !ObstacleAt(*it); });
  return found == matches.end() ? nullptr : *found;
}

std::string NotVisible(std::string_view selector) {
  return fmt::format("nothing visible matches \"{}\"", selector);
}

}  // namespace

std::optional<std::string> Robot::Obstacle(std::string_view selector) {
  const std::vector<Object*> matches = FindVisible(selector);
  if (matches.empty()) return NotVisible(selector);
  // One operable match is enough. Otherwise the first match gives the reason.
  return FirstOperable(matches) ? std::nullopt : ObstacleAt(*matches.front());
}

Object& Robot::Locate(std::string_view selector) {
  const std::vector<Object*> matches = FindVisible(selector);
  if (matches.empty()) throw RobotError(NotVisible(selector));
  return *matches.front();
}

Vec2 Robot::CenterOf(std::string_view selector) { return VisibleCenter(Locate(selector)); }

Vec2 Robot::AimAt(std::string_view selector) {
  const Object* target = FirstOperable(FindVisible(selector));
  // With no operable match `Obstacle` always has a reason, and no frame runs in between that could
  // change the answer.
  if (!target) throw RobotError(*Obstacle(selector));
  return VisibleCenter(*target);
}

std::vector<Object*> Robot::OperableControls() {
  std::vector<Object*> controls;
  const auto collect = [&](const auto& self, Object& object) -> void {
    // Leaves out everything below a hidden object as well.
    if (!object.IsActive() || !IsShown(object)) return;
    if (object.Find<Control>() && IsVisible(object) && object.FindInParents<Canvas>() &&
        !ObstacleAt(object)) {
      controls.push_back(&object);
    }
    for (Object* child : object.Children()) self(self, *child);
  };
  for (Object* root : Object::Roots()) collect(collect, *root);
  return controls;
}

Vec2 Robot::VisibleCenterOf(const Object& object) { return VisibleCenter(object); }

void Robot::Press(Vec2 point, int fingerId) {
  Input::Press(Canvas::ToScreen(point), fingerId);
  _runFrame();
}

void Robot::Move(Vec2 point, int fingerId) {
  Input::Move(Canvas::ToScreen(point), fingerId);
  _runFrame();
}

void Robot::Glide(Vec2 point, float seconds) {
  const Vec2 from = Canvas::FromScreen(Input::PointerPosition());
  // At least one move, so that even a glide of no length arrives. The last fraction is exactly 1
  // and lands on `point`.
  const int frames = std::max(1, RoundToInt(seconds / Time::Frame.TotalSeconds()));
  for (int frame = 1; frame <= frames; ++frame) {
    Move(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

void Robot::Release(int fingerId) {
  Input::Release(fingerId);
  _runFrame();
}

void Robot::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Robot::Drag(Vec2 from, Vec2 to) {
  Press(from);
  Glide(to);
  // Holds still at the end, so the release carries no speed. `Flick` leaves this out to let the
  // speed through.
  Glide(to, RestSeconds);
  Release();
}

void Robot::Flick(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  Glide(to, seconds);
  Release();
}

void Robot::TurnWheel(Vec2 point, float notches) {
  // The wheel is turned before the move, so that both arrive in the one frame that `Move` runs.
  Input::TurnWheel({0, notches});
  Move(point);
}

void Robot::PressKey(Key key) {
  Input::PressKey(key);
  _runFrame();
}

void Robot::Type(std::string_view text) {
  // The whole text arrives in a single frame.
  Input::Type(text);
  _runFrame();
}

}  // namespace engine::ui
