/*
 * Steers a bot while a bat swarm or a pendulum threatens it. Both states run the shared moving
 * update first, then ask the state machine to move on once the bot's target is gone. The pendulum
 * state measures the arc on entry, and works out the bob's place from that pivot and radius
 * whenever it is asked.
 */
#include "bots/states/avoid_states.h"

#include "bots/mp_bot_character_controller.h"
#include "race/hazards/sarkac_script.h"
#include "race/layers.h"

namespace zubo::ZuBoAI {

// The swarm comes fast: no path, boxes or events are worth the time of this state's entry.
void AvoidBatsState::OnStateEntered() {
  // The base entry is skipped, so the think interval that it would set is set here.
  FixedThinkDuration = std::max(Agent->ThinkInterval, 0.f);
  DrawNextThinkDuration();
  Freefall = false;
  UseRope();
}

void AvoidBatsState::OnStateUpdated() {
  UpdateMoving();
  if (!Agent->TargetBatCluster) {
    StateMachine->SetTrigger("Next");
  } else {
    Agent->DragAbs({HorizontalSpeed(), VerticalSpeed()});
  }
}

void AvoidBatsState::OnStateExited() {
  MovingState::OnStateExited();
  // ReleaseRope does nothing while PreventRopeRelease or ForceUpwardsPull is set. The base exit
  // has just cleared the second, and this line clears the first, so both must come before the
  // release.
  PreventRopeRelease = false;
  ReleaseRope();
}

void AvoidPendulumState::OnStateEntered() {
  MovingState::OnStateEntered();
  SetPendulum(Agent->TargetPendulum.Get());
}

void AvoidPendulumState::OnStateUpdated() {
  UpdateMoving();
  // Lifts any hold that this update's actions put on throws. A forced release still stops throws
  // from the ground through its own test in UseRope.
  PreventRopeUse = false;
  // Bats come first: with both targets present, the bot leaves for the swarm.
  if (Agent->TargetBatCluster) {
    StateMachine->SetTrigger("Bats");
  } else if (!Agent->TargetPendulum) {
    StateMachine->SetTrigger("Next");
  }
}

void AvoidPendulumState::SetPendulum(SarkacScript* pendulum) {
  Pendulum = pendulum;
  if (!pendulum) return;
  PendulumTransform = pendulum->Host();
  SetRadius(*pendulum);
}

void AvoidPendulumState::SetRadius(const SarkacScript& pendulum) {
  Pivot = PendulumTransform->Position();
  const std::vector<Collider*> colliders = pendulum.Host().FindAllInChildren<Collider>();
  ConnectedToCeiling = colliders.size() > 1;
  IsRopeCutter = std::ranges::any_of(
      colliders, [](const Collider* collider) { return collider->Host().HasTag(Tags::Danger); });
  Radius = pendulum.Radius;
  _colliderVertices.clear();
  // The pivot and both ends of the arc are stored too: 16 segments give 17 points on the arc, 18
  // in all.
  _colliderVertices.reserve(static_cast<size_t>(std::max(ArcSegments, 0)) + 2);
  _colliderVertices.push_back(Pivot);
  constexpr float Largest = std::numeric_limits<float>::max();
  LeftMost = {Largest, 0};
  RightMost = {-Largest, 0};
  BottomExtreme = {0, Largest};
  const float amplitude = pendulum.RotationAngle;
  for (int i = 0; i <= ArcSegments; ++i) {
    // Runs from +amplitude down to -amplitude. With 60 degrees and 16 segments the step is 7.5: i
    // = 0 gives 60, i = 8 gives 0, straight below the pivot, and i = 16 gives -60.
    const float angle =
        (amplitude - static_cast<float>(i) * (2 * amplitude / static_cast<float>(ArcSegments))) *
        DegreesToRadians;
    const Vec2 point{Pivot.x + Radius * std::sin(angle), Pivot.y - Radius * std::cos(angle)};
    if (point.x < LeftMost.x) LeftMost = point;
    if (point.x > RightMost.x) RightMost = point;
    if (point.y < BottomExtreme.y) BottomExtreme = point;
    _colliderVertices.push_back(point);
  }
}

Vec2 AvoidPendulumState::PendulumPosition() const {
  if (!PendulumTransform) return Pivot;
  const float degrees = Repeat(PendulumTransform->Rotation(), 360);
  const float radians = degrees * DegreesToRadians;
  return {Pivot.x + Radius * std::sin(radians), Pivot.y - Radius * std::cos(radians)};
}

}  // namespace zubo::ZuBoAI
