/*
 * Moves a spear between its initial height and a target height, with `SinkAfter` and `RiseAfter`
 * starting each other through `_move`. Each hands its overrun to the next, which skips that much.
 * The rise also schedules a sound, which stays silent until the race has run.
 */
#include "race/hazards/golden_spear.h"

#include "foundation/coroutine_controller.h"
#include "race/race_context.h"

namespace zubo {

void GoldenSpear::SetUp() {
  // Only the first call reads the position, since later the spear may be anywhere along its
  // stroke. An `InitialPosition` of zero counts as not set.
  if (!std::exchange(_hasInitialPosition, true) && InitialPosition == Vec2()) {
    InitialPosition = Host().LocalPosition();
  }
  _targetPositionY = InitialPosition.y + (MoveDownward ? -MovementDistance : MovementDistance);
  ListenForRaceStart();
}

void GoldenSpear::Start() {
  _move.Cancel();
  SinkAfter(Delay, 0);
}

void GoldenSpear::Stop() {
  _move.Cancel();
  // A stopped spear rests at the target height, the sunk end of its stroke.
  SetHeight(_targetPositionY);
}

void GoldenSpear::OnDisable() {
  _move.Cancel();
  Hazard::OnDisable();
}

// Each move begins when the one before should have ended, so that the thrusts keep their rhythm
// whatever the frames.
void GoldenSpear::SinkAfter(float delay, float late) {
  _move = MoveBetween(InitialPosition.y, _targetPositionY, SinkDuration)
              .Delay(delay)
              .Ease(Ease::OutQuad)
              .OnComplete(this, [this] { RiseAfter(WaitAsSunkDuration, _move.Overrun()); });
  _move.Skip(late);
}

void GoldenSpear::RiseAfter(float delay, float late) {
  _move = MoveBetween(_targetPositionY, InitialPosition.y, RiseDuration)
              .Delay(delay)
              .Ease(Ease::OutExpo)
              .OnComplete(this, [this] { SinkAfter(WaitAsRisenDuration, _move.Overrun()); });
  _move.Skip(late);
  // Times the sound to the start of the movement: a delay of 2 that begins 0.5 late leaves 1.5
  // seconds. Whether to play is decided at that moment, so a power-up used during the wait still
  // silences it.
  CoroutineController::DoAfterGivenTime(std::max(delay - late, 0.f), WhileEnabled(this), [this] {
    if (_isAudible && !IsStoppedByPowerUp()) PlaySound(RiseClip, Host());
  });
}

Tween GoldenSpear::MoveBetween(float fromY, float toY, float seconds) {
  return Tween::Value(this, fromY, toY, seconds, [this](float y) { SetHeight(y); });
}

void GoldenSpear::SetHeight(float y) { Host().SetLocalPosition({Host().LocalPosition().x, y}); }

// A spear that is shown before the race runs is silent until it does.
void GoldenSpear::ListenForRaceStart() {
  RaceMatch& match = RaceMatch::Current();
  _isAudible = match.IsRunning();
  if (_isAudible) return;
  match.WhenRunningChanges({this, EnabledPeriod()}, [this](bool isRunning) {
    if (isRunning) _isAudible = true;
  });
}

}  // namespace zubo
