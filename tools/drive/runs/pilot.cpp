/*
 * Toggles the finger when the next move of the run is due, or by eye once the racer has strayed.
 * Straying lasts for the rest of the attempt, since only `IsMoveDue` sets the flag and it is no
 * longer asked afterwards. `ShouldPress` counts steps by its own calls, so it must be called
 * exactly once a step.
 */
#include "drive/runs/pilot.h"

#include "race/character/character_controller.h"
#include "race/character/rope_controller.h"

namespace zubo::drive {
namespace {

constexpr int MostStepsShifted = 3;
// Below this speed the place says little about the moment.
constexpr float LeastSpeedToShift = 3;
constexpr float StrayDistance = 2;

constexpr float ReleaseAngle = 20;
constexpr float ThrowBelowY = -2.5f;
constexpr float ThrowFallingAt = -3;
constexpr int LongestHoldSteps = 100;
constexpr int LongestFlightSteps = 50;

}  // namespace

bool Pilot::ShouldPress(CharacterController& racer) {
  ++_stepsSinceMove;
  if (_moveCount > 0 && _stepsSinceMove < Run::LeastStepsBetweenMoves) return _isDown;
  const Rigidbody& body = racer.ActorRigidbody();
  if (_hasStrayed ? WantsChangeByEye(racer) : IsMoveDue(body.Position(), body.Velocity)) {
    _isDown = !_isDown;
    _stepsSinceMove = 0;
    ++_moveCount;
  }
  return _isDown;
}

bool Pilot::IsMoveDue(Vec2 position, Vec2 velocity) {
  if (_moveCount == 0) return true;
  // The run is used up. If the racer is still going 100 steps later, it counts as strayed.
  if (_moveCount == _run.Moves.size()) {
    _hasStrayed = _stepsSinceMove > LongestHoldSteps;
    return false;
  }
  const Run::Move& move = _run.Moves[_moveCount];
  // Counted from the move actually made, so earlier shifts carry over. For moves at steps 40 and
  // 55, 12 steps after the first gives 12 - 15 = -3, too early for the place to decide; 13 steps
  // give -2, and it may.
  const int lateness = _stepsSinceMove - (move.Step - _run.Moves[_moveCount - 1].Step);
  bool isDue = lateness >= 0;
  if (std::abs(lateness) < MostStepsShifted && Length(velocity) > LeastSpeedToShift) {
    // The time until the racer, at its present velocity, is level with the move's place; negative
    // once past it. Under half a step, now is nearer than the next step.
    const float secondsToGo = Dot(move.Position - position, velocity) / LengthSquared(velocity);
    isDue = secondsToGo < Time::StepSeconds / 2;
  }
  if (isDue) _hasStrayed = Distance(position, move.Position) > StrayDistance;
  return isDue;
}

bool Pilot::WantsChangeByEye(CharacterController& racer) const {
  if (_stepsSinceMove > (_isDown ? LongestHoldSteps : LongestFlightSteps)) return true;
  const Rigidbody& body = racer.ActorRigidbody();
  if (_isDown) {
    return !racer.IsOnRope() || racer.RopeController()->AngleWithDown(true) > ReleaseAngle;
  }
  // Low down the finger is pressed as soon as the racer begins to fall, higher up only once it
  // falls faster than 3.
  return body.Velocity.y < (body.Position().y < ThrowBelowY ? 0 : ThrowFallingAt);
}

}  // namespace zubo::drive
