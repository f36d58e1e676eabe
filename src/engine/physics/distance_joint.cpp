#include "engine/physics/distance_joint.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/scene/object.h"

namespace engine {

void DistanceJoint::OnEnable() {
  _follower = {};
  GetSystem<Physics>().Add(*this);
}

void DistanceJoint::OnDisable() { GetSystem<Physics>().Remove(*this); }

void DistanceJoint::PrepareStep(Solver& solver, TimeSpan poseTime) {
  _follower.Observe(Host().WorldTransform(), poseTime);
  Rigidbody* const body = ConnectedBody.Get();
  if (!body || !body->IsSimulated() || body->Type != BodyType::Dynamic) return;
  constexpr float LeastDistance = 0.01f;
  _arm = body->Position() - Host().Position();
  const float distance = MoveTowards(Length(*_arm), Distance, ReelSpeed * Time::StepSeconds);
  solver.Tether(*body->_solverBody, Host().Position(), _follower.Velocity(),
                std::max(distance, LeastDistance));
}

// The solver leaves the velocity along the tangent at which the step began. The next step would
// project it on the new tangent and keep only cos(a) of it, a being the angle swung: at 20 units a
// second on a radius of 3, a third of the speed in each second. Turning it by a loses nothing.
void DistanceJoint::FinishStep() {
  const std::optional<Vec2> earlierArm = std::exchange(_arm, std::nullopt);
  if (!earlierArm) return;
  const Vec2 anchorVelocity = _follower.Velocity();
  const Vec2 anchor = Host().Position() + anchorVelocity * Time::StepSeconds;
  const Vec2 from = Normalized(*earlierArm);
  const Vec2 to = Normalized(ConnectedBody->Position() - anchor);
  const float swingSpeed = Cross(from, ConnectedBody->Velocity - anchorVelocity);
  ConnectedBody->Velocity += (Perpendicular(to) - Perpendicular(from)) * swingSpeed;
}

}  // namespace engine
