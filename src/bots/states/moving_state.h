// The state in which a bot races: its rhythm of thinking, the gate on its rope, its speeds, and
// its recovery when it sticks or lands.
#pragma once

#include <optional>

#include "bots/states/basic_state.h"
#include "engine/physics/collider.h"
#include "models/common/ordered_map.h"
#include "models/enums/spell_enums.h"

namespace zubo {
class BaseLevelData;
struct Spell;
}  // namespace zubo

namespace zubo::ZuBoAI {

class MovingState : public BasicState {
 public:
  using BasicState::BasicState;
  MovingState(std::vector<std::shared_ptr<Action>> actions,
              std::vector<std::shared_ptr<Action>> thinkActions)
      : BasicState(std::move(actions)), ThinkActions(std::move(thinkActions)) {}

  // Both wait for the agent's `MinimumRopeActionInterval` since the last rope action. A bot on the
  // ground throws nothing while a forced release runs.
  void UseRope();
  void ReleaseRope();

  float VerticalSpeed() const { return _verticalSpeed; }
  float HorizontalSpeed() const { return _horizontalSpeed; }
  // Each write spreads the value by the agent's `SpeedDeviationFactor`, with a fresh draw.
  void SetVerticalSpeed(float speed);
  void SetHorizontalSpeed(float speed);
  float LinearSpeed() const { return _linearSpeed; }
  // Degrees a second about the rope's anchor, positive counter-clockwise.
  float AngularSpeed() const { return _angularSpeed; }
  // Milliseconds.
  double TimeSinceLastRopeAction() const { return _timeSinceLastRopeAction; }
  void AddTimeSinceLastRopeAction(double milliseconds) { _timeSinceLastRopeAction += milliseconds; }

  const RoutineHandle& RopeReleaseRoutine() const { return _ropeReleaseRoutine; }
  // Stops the routine held before. Storing none also lets the rope be thrown again.
  void SetRopeReleaseRoutine(RoutineHandle routine);
  const RoutineHandle& UnstuckBottomRoutine() const { return _unstuckBottomRoutine; }
  // Stops the routine held before. Storing none also ends the forced climb.
  void SetUnstuckBottomRoutine(RoutineHandle routine);

  // The waypoint that ends the path's segment holding x strictly inside; else the first one.
  Vec2 NextWaypoint(float x) const;
  void Think();
  // The mean interval, spread by the agent's `MaxThinkDeviationFactor`.
  void DrawNextThinkDuration();
  void UpdateSpeeds();
  void InitializeSpellBoxPositions();
  const std::vector<Vec2>& CleanPath() const { return _cleanPath; }

  // Milliseconds.
  float NextThinkDuration = 0;
  float FixedThinkDuration = 0;
  float ReleaseAngle = 0;
  float MaxAngleDeviation = 0;
  // None until the first sweep.
  std::optional<std::vector<Handle<Collider>>> SurroundingObstacles;
  // Spell boxes that stand now, by index. Online races only.
  std::optional<OrderedMap<uint8_t, Vec2>> SpellBoxPositions;
  std::vector<Vec2> CurrentTrajectory;
  bool IsCurrentTrajectoryClean = false;
  int32_t SpellboxInSight = -1;
  float NextCollisionETA = 0;
  float ConsiderStuckUnderSpeed = 3;
  bool ForceUpwardsPull = false;
  bool PreventRopeUse = false;
  bool PreventRopeRelease = false;
  std::optional<Vec2> TargetPosition;
  Handle<Collider> CloseProximityBelow;
  Handle<Collider> CloseProximityAbove;
  std::vector<std::shared_ptr<Action>> ThinkActions;

 protected:
  void OnStateEntered() override;
  void OnStateUpdated() override;
  void OnStateExited() override;
  // The think tick, the speeds and the actions, without the leaving rules of derived states.
  void UpdateMoving();

 private:
  void OnCollidedWithGround(bool grounded);
  void OnExitCollisionWithGround();
  void OnRopeCollideWithSpell(SpellEffectType type);
  void OnBoxIndexReceived(uint8_t index);
  void OnSpellCollected(int64_t userId, uint8_t index, const Spell& spell);
  void OnEffectedFromSpell(int64_t caster, SpellId spell, int64_t affected, Object* where);
  void OnSpellAnimationEnded(SpellId spell);
  void MeasureSpeeds();
  // Lets a release that holds throws in the air go once the bot has dropped clear.
  void EndReleaseOnceClear();

  Routine StuckTimer();
  Routine ContactTimer();
  Routine RopeRelease(float duration);
  Routine UnstuckBottom();

  RoutineHandle _stuckTimer;
  RoutineHandle _contactTimer;
  RoutineHandle _ropeReleaseRoutine;
  float _thinkTimer = 0;
  Handle<BaseLevelData> _currentLevelData;
  std::vector<Vec2> _cleanPath;
  std::optional<Vec2> _prevPosition;
  // The game time since `_prevPosition` was taken, and the physics step it was taken after.
  float _measuredSeconds = 0;
  int64_t _measuredStep = -1;
  float _linearSpeed = 0;
  float _angularSpeed = 0;
  const QenLog _log{"MovingState", DebugLevels::Error};
  double _timeSinceLastRopeAction = 0;
  RoutineHandle _unstuckBottomRoutine;
  // Set while a forced release that began on an obstacle holds throws in the air: the height
  // that the bot must drop below.
  std::optional<float> _releaseEndsBelow;
  float _verticalSpeed = 0;
  float _horizontalSpeed = 0;
  // Owns the subscriptions of one stay in the state.
  Trackable _stay;
};

}  // namespace zubo::ZuBoAI
