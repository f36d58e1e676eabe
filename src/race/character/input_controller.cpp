#include "race/character/input_controller.h"

#include "engine/device/input.h"
#include "engine/ui/pointer.h"
#include "race/character/character_controller.h"
#include "race/match/game_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"

namespace zubo {
namespace {

bool IsRaceRunning() {
  const GameController* const game =
      ZuBo::Instance() ? ZuBo::Instance()->GameController() : nullptr;
  return game && game->Status() == GameController::GameStatus::Running;
}

}  // namespace

void InputController::OnFrame() {
  if (ui::Pointer::IsOverUi() || !IsRaceRunning() || !PlayerController->CharacterController) return;
  if (Input::Touches().empty()) {
    OnPointerUp({}, 0);
    return;
  }
  const Touch& touch = Input::Touches().front();
  if (touch.Phase == TouchPhase::Began) {
    OnPointerDown(touch.Position, touch.FingerId);
  } else if (touch.IsOver()) {
    OnPointerUp(touch.Position, touch.FingerId);
  } else if (!PlayerController->CharacterController->IsInputBlocked) {
    OnHeld(touch);
  }
}

void InputController::OnHeld(const Touch& touch) {
  const Vec2 offset = touch.Position - _pressPosition;
  if (LengthSquared(offset) >= PixelDragThreshold * PixelDragThreshold) _dragStarted = true;
  const Vec2 delta{UsePerFrameDeltaForX ? touch.Movement.x : offset.x, touch.Movement.y};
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
