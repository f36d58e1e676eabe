/*
 * Reads the first touch after each physics step and turns it into pointer down, drag and pointer
 * up, which drive the racer. The per-frame callback only remembers a touch that begins in a frame
 * without a step, so that the next read can still act on it. A read first ends an old press, then
 * starts a new one, and then either releases or drags.
 */
#include "race/character/input_controller.h"

#include "engine/device/input.h"
#include "engine/ui/pointer.h"
#include "race/character/character_controller.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"

namespace zubo {
namespace {

bool IsRaceRunning() { return RaceMatch::Current().IsRunning(); }

}  // namespace

void InputController::OnEnable() { StartRoutine(ReadEachStep()); }

// A frame's touches are read by the steps that it runs, after the step: so a finger that moves
// before a step acts from the one after, as it always did at one step a frame.
Routine InputController::ReadEachStep() {
  for (;;) {
    co_await PhysicsStep();
    _lastReadFrame = Time::FrameCount();
    ReadFinger();
  }
}

// Only a frame that runs no step can hide a tap from them.
void InputController::OnFrame() {
  if (_lastReadFrame == Time::FrameCount() || Input::Touches().empty()) return;
  if (Input::Touches().front().Phase == TouchPhase::Began) _hasUnreadTap = true;
}

void InputController::ReadFinger() {
  // Taken before the checks below, so a tap made over the UI or outside a running race is dropped,
  // not saved for later.
  const bool hasTap = std::exchange(_hasUnreadTap, false);
  if (ui::Pointer::IsOverUi() || !IsRaceRunning() || !PlayerController->CharacterController) return;
  const Touch* const touch = Input::Touches().empty() ? nullptr : &Input::Touches().front();
  const bool isDown = touch && !touch->IsOver();
  const bool isNewTouch = touch && (touch->Phase == TouchPhase::Began || hasTap);
  // A new touch may arrive before the old one was seen to end; the old rope must go first, since a
  // press on a rope throws none.
  if (_isDown && (!isDown || isNewTouch)) {
    _isDown = false;
    OnPointerUp(touch ? touch->Position : Vec2(), touch ? touch->FingerId : 0);
  }
  // A tap that is already over is pressed here and released just below, in the same read.
  if (!_isDown && touch && (isDown || hasTap)) {
    _isDown = true;
    _readPosition = touch->Position;
    OnPointerDown(touch->Position, touch->FingerId);
  }
  if (!isDown) {
    _isDown = false;
    OnPointerUp(touch ? touch->Position : Vec2(), touch ? touch->FingerId : 0);
  } else if (!isNewTouch && !PlayerController->CharacterController->IsInputBlocked()) {
    OnHeld(*touch);
  }
}

void InputController::OnHeld(const Touch& touch) {
  const Vec2 offset = touch.Position - _pressPosition;
  // Stays set until the pointer goes up, so a finger that returns close to its press still drags.
  if (LengthSquared(offset) >= PixelDragThreshold * PixelDragThreshold) _dragStarted = true;
  const Vec2 movement = touch.Position - std::exchange(_readPosition, touch.Position);
  // Sideways it is the offset, so a finger held still 50 pixels to the right goes on pushing, with
  // 50 * 0.2 = 10 at each step.
  const Vec2 delta{UsePerFrameDeltaForX ? movement.x : offset.x, movement.y};
  if (delta != Vec2()) OnDrag(delta, touch.FingerId);
}

void InputController::OnPointerDown(Vec2 pos, int pId) {
  if (pId != 0) return;
  _pressPosition = pos;
  TouchStarted = true;
  if (!IsPointerOverUIObject(pos)) PlayerController->CharacterController->Pressed();
}

void InputController::OnPointerUp(Vec2 /*pos*/, int pId) {
  if (pId != 0) return;
  TouchStarted = false;
  _dragStarted = false;
  PlayerController->CharacterController->Release();
}

void InputController::OnDrag(Vec2 delta, int pId) {
  if (pId != 0 || !_dragStarted) return;
  if constexpr (!UsePerFrameDeltaForX) delta.x *= StationaryDeltaFactor;
  PlayerController->CharacterController->Drag(delta, VerticalDragScale);
}

bool InputController::IsPointerOverUIObject(Vec2 touchPos) {
  return ui::Pointer::IsOverUi(touchPos);
}

}  // namespace zubo
